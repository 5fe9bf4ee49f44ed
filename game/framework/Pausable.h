#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

struct RigidbodyVelocity {
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVeloccity{0.0f};
};

// Pauses the behaviours of its subtree when `pausing` changes, acting once per frame.
class Pausable : public Engine::Component {
public:
    bool pausing = false;
    std::vector<Engine::Ref<Engine::GameObject>> ignoreObjects;

    void Update() override;
    void Pause();
    void Resume();

private:
    bool Ignored(const Engine::GameObject& object) const;

    bool prevPausing = false;
    std::vector<Engine::Ref<Engine::Component>> pausingBehaviours;
};

}  // namespace Orvane::Core
