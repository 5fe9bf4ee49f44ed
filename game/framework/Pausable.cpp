#include "game/framework/Pausable.h"

#include "engine/scene/Transform.h"

namespace Orvane::Core {

void Pausable::Update() {
    if (pausing != prevPausing) {
        if (pausing) {
            Pause();
        } else {
            Resume();
        }
    }
    prevPausing = pausing;
}

bool Pausable::Ignored(const Engine::GameObject& object) const {
    for (const auto& ignored : ignoreObjects) {
        if (ignored.Get() == &object) {
            return true;
        }
    }
    return false;
}

void Pausable::Pause() {
    pausingBehaviours.clear();
    gameObject().VisitDescendants(true, [&](Engine::GameObject& object) {
        if (Ignored(object)) {
            return;
        }
        for (const auto& component : object.components()) {
            Engine::Component* behaviour = component.get();
            if (behaviour == this || behaviour == &object.transform() || !behaviour->enabled()) {
                continue;
            }
            behaviour->SetEnabled(false);
            pausingBehaviours.emplace_back(behaviour);
        }
    });
}

void Pausable::Resume() {
    for (auto& behaviour : pausingBehaviours) {
        if (behaviour) {
            behaviour->SetEnabled(true);
        }
    }
    pausingBehaviours.clear();
}

}  // namespace Orvane::Core
