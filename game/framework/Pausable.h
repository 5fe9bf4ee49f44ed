#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

struct RigidbodyVelocity {
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVeloccity{0.0f};
};

// Pauses the physics bodies, behaviours, animators and particle systems of its subtree when `pausing`
// changes, acting once per frame. Animators are held at speed 0 and get their own speed back, so one
// that was switched off before the pause stays off.
class Pausable : public Engine::Component {
public:
    bool pausing = false;
    std::vector<Engine::Ref<Engine::GameObject>> ignoreObjects;

    void Update() override;
    void Pause();
    void Resume();

    std::vector<RigidbodyVelocity> rigidbodyVelocities;
    std::vector<Engine::Ref<Engine::Rigidbody>> pausingRigidbodies;
    std::vector<Engine::Ref<Engine::Component>> pausingBehaviours;
    std::vector<Engine::Ref<Engine::Animator>> animators;
    std::vector<float> animatorSpeeds;  // parallel to `animators`
    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;

private:
    bool Ignored(const Engine::GameObject& object) const;
    // Transforms, physics bodies and colliders, meshes, renderers, animators and particle systems are
    // state, not behaviours: they are not switched off (animators and particles are paused instead).
    bool IsBehaviour(const Engine::Component& component) const;

    bool prevPausing = false;
};

}  // namespace Orvane::Core
