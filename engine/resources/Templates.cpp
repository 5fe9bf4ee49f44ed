#include "engine/resources/Templates.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

void ReadTransform(const Json& node, GameObject& object, TemplateBuild& build) {
    if (auto found = node.find("transform"); found != node.end()) {
        FieldReader fields(*found, build, "transform");
        glm::vec3 position = object.transform().localPosition();
        glm::vec3 rotation(0.0f);
        glm::vec3 scale = object.transform().localScale();
        fields.Read("position", position);
        fields.Read("rotation", rotation);
        fields.Read("scale", scale);
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalEulerAngles(rotation);
        object.transform().SetLocalScale(scale);
    }
    if (auto found = node.find("rectTransform"); found != node.end()) {
        auto* rect = dynamic_cast<RectTransform*>(&object.transform());
        FieldReader fields(*found, build, "rectTransform");
        if (fields.Has("stretch")) {
            bool stretch = false;
            fields.Read("stretch", stretch);
            if (stretch) {
                rect->Stretch();
            }
        }
        fields.Read("anchorMin", rect->anchorMin);
        fields.Read("anchorMax", rect->anchorMax);
        fields.Read("pivot", rect->pivot);
        fields.Read("anchoredPosition", rect->anchoredPosition);
        fields.Read("sizeDelta", rect->sizeDelta);
        glm::vec3 rotation(0.0f);
        glm::vec3 scale(1.0f);
        fields.Read("rotation", rotation);
        fields.Read("scale", scale);
        rect->SetLocalEulerAngles(rotation);
        rect->SetLocalScale(scale);
    }
}

int ReadLayer(const Json& value, const std::string& source, const std::string& objectName) {
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    int layer = value.is_string() ? LayerMask::NameToLayer(value.get<std::string>()) : -1;
    if (layer < 0) {
        throw Error("Template " + source + ": object " + objectName + " names unknown layer " + value.dump());
    }
    return layer;
}

void BuildContents(const Json& node, GameObject& object, TemplateBuild& build);

GameObject& Build(const Json& node, GameObject* parent, TemplateBuild& build) {
    if (!node.is_object()) {
        throw Error("Template " + build.sourcePath() + ": an object must be a JSON object");
    }
    if (auto nested = node.find("template"); nested != node.end()) {
        // A nested template keeps its own references; the outer node may rename or move it.
        GameObject& object = Templates::Instantiate(nested->get<std::string>(), parent);
        if (auto name = node.find("name"); name != node.end()) {
            object.name = name->get<std::string>();
        }
        ReadTransform(node, object, build);
        if (auto active = node.find("active"); active != node.end()) {
            object.SetActive(active->get<bool>());
        }
        return object;
    }
    const bool isRect = node.contains("rectTransform");
    std::string name = node.value("name", std::string("GameObject"));
    GameObject& object =
        GameObject::Create(name, parent, isRect ? TransformKind::Rect : TransformKind::Spatial);
    if (auto layer = node.find("layer"); layer != node.end()) {
        object.layer = ReadLayer(*layer, build.sourcePath(), name);
    }
    try {
        object.tag = node.value("tag", object.tag);
        ReadTransform(node, object, build);
        BuildContents(node, object, build);
    } catch (...) {
        // Nothing half-built is left in the scene.
        GameObject::DestroyImmediate(&object);
        throw;
    }
    return object;
}

void BuildContents(const Json& node, GameObject& object, TemplateBuild& build) {
    const std::string& name = object.name;
    if (auto components = node.find("components"); components != node.end()) {
        for (const auto& entry : *components) {
            std::string type = entry.value("type", std::string());
            const ComponentRegistry::Creator* create = ComponentRegistry::Find(type);
            if (!create) {
                throw Error("Template " + build.sourcePath() + ": object " + name +
                            " has unknown component type '" + type + "'");
            }
            FieldReader fields(entry, build, type);
            Component& component = (*create)(object, fields);
            if (auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean()) {
                component.SetEnabled(enabled->get<bool>());
            }
            for (const auto& unread : fields.UnreadFields()) {
                if (unread != "enabled") {
                    Log::Warning("Template " + build.sourcePath() + ": " + type + " on " + name +
                                 " ignores field " + unread);
                }
            }
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        for (const auto& child : *children) {
            Build(child, &object, build);
        }
    }
    // Inactive objects are switched off after their children exist, so nothing inside wakes.
    if (auto active = node.find("active"); active != node.end() && !active->get<bool>()) {
        object.SetActive(false);
    }
}

GameObject* FindByPath(GameObject& root, std::string_view path) {
    if (path.empty() || path.front() != '#') {
        return nullptr;
    }
    path.remove_prefix(1);
    if (path.empty()) {
        return &root;
    }
    Transform* found = root.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

void TemplateBuild::Defer(std::string description, std::string path,
                          std::function<bool(GameObject&)> assign) {
    pending.push_back({std::move(description), std::move(path), std::move(assign)});
}

void TemplateBuild::Resolve(GameObject& root) {
    for (auto& reference : pending) {
        GameObject* target = FindByPath(root, reference.path);
        if (!target || !reference.assign(*target)) {
            throw Error("Template " + source + ": reference " + reference.path + " in " +
                        reference.description + " does not resolve");
        }
    }
    pending.clear();
}

GameObject& Templates::InstantiateJson(const Json& tree, GameObject* parent, const std::string& sourceName) {
    Scene::AwakeBatch batch;
    TemplateBuild build(sourceName);
    GameObject* root = nullptr;
    root = &Build(tree, parent, build);
    try {
        build.Resolve(*root);
    } catch (...) {
        GameObject::DestroyImmediate(root);
        throw;
    }
    return *root;
}

GameObject& Templates::Instantiate(std::string_view templatePath, GameObject* parent) {
    auto tree = Resources::LoadJson(templatePath);
    if (!tree) {
        throw Error("Prefab not found: " + std::string(templatePath));
    }
    return InstantiateJson(*tree, parent, std::string(templatePath));
}

bool Templates::Exists(std::string_view templatePath) {
    return Resources::Exists(templatePath, ".json");
}

}  // namespace Engine
