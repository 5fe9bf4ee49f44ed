#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

struct RigidbodyVelocity {
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVeloccity{0.0f};
};

// Pauses the physics bodies and behaviours of its subtree when `pausing` changes, acting once per frame.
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

private:
    bool Ignored(const Engine::GameObject& object) const;
    // Bodies, colliders and transforms are physics state, not behaviours: they are not switched off.
    bool IsBehaviour(const Engine::Component& component) const;

    bool prevPausing = false;
};

}  // namespace Orvane::Core
