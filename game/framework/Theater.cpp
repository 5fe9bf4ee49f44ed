/*
 * Keeps scene objects under one root that carries a Pausable. The root is made on first use, and
 * ClearAll destroys it, so the next load or attach builds another. Pause only sets the flag;
 * objects stop or resume in the Pausable's next Update.
 */
#include "game/framework/Theater.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/framework/Pausable.h"

namespace Orvane::Core {

// Overwrites `stage` without destroying the old object, so callers here first check that there is
// none.
void _Theater::SetUpTheather() {
    auto& object = Engine::GameObject::Create("Theater");
    object.AddComponent<Pausable>();
    stage = &object;
}

Engine::GameObject& _Theater::Instantiate(const std::string& path, const std::string& missingMessage) {
    if (!stage) {
        SetUpTheather();
    }
    if (!Engine::Templates::Exists(path)) {
        throw Engine::Error(missingMessage);
    }
    return Engine::Templates::Instantiate(path, stage.Get());
}

Engine::GameObject& _Theater::LoadObject(const std::string& path) {
    if (!stage) {
        SetUpTheather();
    }
    if (!Engine::Templates::Exists(path)) {
        throw Engine::Error(path + " Not found");
    }
    Engine::GameObject& instance = Engine::Templates::Instantiate(path);
    instance.SetParent(stage.Get());
    return instance;
}

void _Theater::AddToTheater(Engine::GameObject& object) {
    if (!stage) {
        SetUpTheather();
    }
    object.SetParent(stage.Get());
}

void _Theater::ClearAll() {
    try {
        if (stage) {
            Engine::GameObject::Destroy(stage.Get());
        }
        // Cleared at once, so a later load builds a new stage instead of joining the destroyed
        // one.
        stage = nullptr;
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
    }
}

void _Theater::Pause(bool pausing) {
    // Without a stage the request is dropped, and a stage built later starts unpaused.
    if (stage) {
        if (auto* pausable = stage->GetComponent<Pausable>()) {
            pausable->pausing = pausing;
        }
    }
}

void _Theater::ClearCache() {
    Engine::Resources::ClearCache();
    Engine::Log::Info("clear cache");
}

}  // namespace Orvane::Core
