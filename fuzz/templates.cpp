// Templates as JSON text, built in a headless scene with every component the game registers (the
// shipped templates may be named inside). Every fault must be an Engine::Error, and nothing built
// may outlive its input.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameComponents.h"
#include "game/validation/TemplateChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine::Application* app = [] {
        auto* made = new Engine::Application(Engine::RunMode::Headless);
        Project::RegisterTemplateComponents();
        Engine::Log::SetEnabled(false);
        return made;
    }();
    (void)app;
    nlohmann::ordered_json tree;
    try {
        tree = nlohmann::ordered_json::parse(data, data + size);
    } catch (const std::exception&) {
        return 0;
    }
    try {
        Engine::GameObject& root = Engine::Templates::InstantiateJson(tree, nullptr, "Prefabs/Fuzzed");
        Engine::GameObject::DestroyImmediate(&root);
    } catch (const Engine::Error&) {
    }
    Engine::Scene::Current().Clear();
    return 0;
}
