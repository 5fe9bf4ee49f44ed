#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Engine {

// One instantiation in progress: knows its source for messages and collects "#path" references
// until the whole tree exists.
class TemplateBuild {
public:
    explicit TemplateBuild(std::string sourcePath) : source(std::move(sourcePath)) {}

    const std::string& sourcePath() const { return source; }
    void Defer(std::string description, std::string path, std::function<bool(GameObject&)> assign);
    // Resolves every deferred reference against `root`; throws Error naming the first dangling one.
    void Resolve(GameObject& root);

private:
    struct Pending {
        std::string description;
        std::string path;
        std::function<bool(GameObject&)> assign;
    };
    std::string source;
    std::vector<Pending> pending;
};

// Builds the object tree of a template (JSON: name, active, layer, tag, transform or rectTransform,
// components, children), resolves its references, then runs Awake on it.
class Templates {
public:
    // Loads "Prefabs/..." by resource path; a missing template throws Error "Prefab not found: " + path.
    static GameObject& Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    // Builds from an already parsed tree; `sourceName` names it in messages.
    static GameObject& InstantiateJson(const nlohmann::ordered_json& tree, GameObject* parent,
                                       const std::string& sourceName);
    static bool Exists(std::string_view templatePath);
};

// The engine's usual spelling.
inline GameObject& Instantiate(std::string_view templatePath, GameObject* parent = nullptr) {
    return Templates::Instantiate(templatePath, parent);
}

}  // namespace Engine
