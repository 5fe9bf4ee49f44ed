/*
 * Builds trees of scene objects from JSON templates. Instantiate stops templates that contain
 * themselves, loads the document and hands it to InstantiateJson, which builds the tree
 * recursively and then resolves the references collected on the way. A plain node gets its
 * transform, then its components, then its children; a node naming another template runs the whole
 * process for that one, with a TemplateBuild of its own, so inner references resolve against the
 * inner root. On an error the objects made so far are destroyed while the exception travels
 * outwards.
 */
#include "engine/resources/Templates.h"

#include <algorithm>
#include <optional>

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

// Deeper trees or template chains are taken for a loop or a malformed file.
constexpr int kMaxDepth = 64;

// Being noreturn, it lets callers go on without an else after a failed check.
[[noreturn]] void Fail(const TemplateBuild& build, const std::string& message) {
    throw Error("Template " + build.sourcePath() + ": " + message);
}

// Counts the objects being built inside one another, across nested templates.
class DepthGuard {
public:
    // A constructor that throws gets no destructor call, so the count is taken back by hand. The
    // 64th level still passes and the 65th fails. A node naming a template uses two levels, one
    // for itself and one for the inner root.
    explicit DepthGuard(const TemplateBuild& build) {
        if (++depth > kMaxDepth) {
            --depth;
            Fail(build, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
        }
    }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    static thread_local int depth;
};
thread_local int DepthGuard::depth = 0;

// The result points into the document and is valid only as long as that lives. A key holding JSON
// null still counts as present, so a null name fails the type check instead of taking the
// fallback.
const Json* Find(const Json& node, const char* key) {
    auto found = node.find(key);
    return found == node.end() ? nullptr : &*found;
}

std::string ReadString(const Json& node, const char* key, std::string fallback, const TemplateBuild& build,
                       const std::string& objectName) {
    const Json* value = Find(node, key);
    if (!value) {
        return fallback;
    }
    if (!value->is_string()) {
        Fail(build, "object " + objectName + " has a " + key + " that is not a string");
    }
    return value->get<std::string>();
}

// Null means the key is absent, which callers treat like an empty list.
const Json* ReadArray(const Json& node, const char* key, const TemplateBuild& build,
                      const std::string& objectName) {
    const Json* value = Find(node, key);
    if (value && !value->is_array()) {
        Fail(build, "object " + objectName + " has " + key + " that are not a list");
    }
    return value;
}

// None when the node does not say.
std::optional<bool> ReadActive(const Json& node, const TemplateBuild& build, const std::string& objectName) {
    const Json* value = Find(node, "active");
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_boolean()) {
        Fail(build, "object " + objectName + " has an active that is not true or false");
    }
    return value->get<bool>();
}

// `nestedPath` names the template the object came from, if any.
void ReadTransform(const Json& node, GameObject& object, TemplateBuild& build,
                   const std::string& nestedPath = {}) {
    if (const Json* found = Find(node, "transform")) {
        FieldReader fields(*found, build, "transform");
        // Position and scale start from the object's present values, so a nested root keeps its
        // own when the outer node leaves them out.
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
    // Not an alternative to the block above: a node may have both, and this one is applied second.
    if (const Json* found = Find(node, "rectTransform")) {
        // Build asks for a Rect transform whenever this key is present, so the failure concerns
        // nested roots, whose kind their own template chose.
        auto* rect = dynamic_cast<RectTransform*>(&object.transform());
        if (!rect) {
            const std::string origin =
                nestedPath.empty() ? "" : " (its template " + nestedPath + " builds one)";
            Fail(build,
                 "object " + object.name + " is a 3D object" + origin + " and cannot take a rectTransform");
        }
        FieldReader fields(*found, build, "rectTransform");
        bool stretch = false;
        fields.Read("stretch", stretch);
        // Comes before the fields below are read, so anchors and sizes given explicitly have the
        // last word.
        if (stretch) {
            rect->Stretch();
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

// -1 stands for any value that names no layer, including numbers with a fraction and values that
// are neither number nor string.
int ReadLayer(const Json& value, const TemplateBuild& build, const std::string& objectName) {
    int layer = -1;
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        // The range is tested in 64 bits before narrowing; 4294967296 cast straight to int would
        // turn into layer 0.
        layer = number >= 0 && number < Layers::Count ? static_cast<int>(number) : -1;
    } else if (value.is_string()) {
        layer = LayerMask::NameToLayer(value.get<std::string>());
    }
    if (layer < 0) {
        // Only plain values are quoted: a nested one could be deep enough to exhaust the stack.
        const std::string shown =
            value.is_primitive() ? value.dump() : std::string("an ") + value.type_name();
        Fail(build, "object " + objectName + " names unknown layer " + shown);
    }
    return layer;
}

// Declared ahead because Build and BuildContents call each other.
void BuildContents(const Json& node, GameObject& object, TemplateBuild& build);

// A node naming another template: the outer node may rename, move or switch off its root.
GameObject& BuildNested(const Json& node, const Json& nested, GameObject* parent, TemplateBuild& build) {
    if (!nested.is_string()) {
        Fail(build, std::string("a template must be named by a string, not a ") + nested.type_name());
    }
    const std::string path = nested.get<std::string>();
    GameObject* built = nullptr;
    try {
        // Cleans up after itself when it throws, so there is no object to destroy in the handler.
        built = &Templates::Instantiate(path, parent);
    } catch (const Error& fault) {
        // The author of the outer template needs to know where the inner one is used.
        Fail(build, "in template " + path + " used there: " + fault.what());
    }
    GameObject& object = *built;
    // From here the inner tree is complete and in the scene, so a fault in the outer node's own
    // values must remove it.
    try {
        object.name = ReadString(node, "name", object.name, build, path);
        ReadTransform(node, object, build, path);
        // An explicit true counts too: it can switch on a root that its own template left
        // inactive.
        if (auto active = ReadActive(node, build, object.name)) {
            object.SetActive(*active);
        }
    } catch (...) {
        GameObject::DestroyImmediate(&object);
        throw;
    }
    return object;
}

GameObject& Build(const Json& node, GameObject* parent, TemplateBuild& build) {
    if (!node.is_object()) {
        Fail(build, "an object must be a JSON object");
    }
    // A named local, so the level stays counted until the children and nested templates below it
    // are done.
    DepthGuard depth(build);
    // Tested before anything is created, because such a node makes no object of its own: the inner
    // root takes its place.
    if (const Json* nested = Find(node, "template")) {
        return BuildNested(node, *nested, parent, build);
    }
    // The kind of transform is chosen when the object is created, so the key is looked for before
    // its contents are read.
    const bool isRect = node.contains("rectTransform");
    const std::string name = ReadString(node, "name", "GameObject", build, "GameObject");
    GameObject& object =
        GameObject::Create(name, parent, isRect ? TransformKind::Rect : TransformKind::Spatial);
    try {
        if (const Json* layer = Find(node, "layer")) {
            object.layer = ReadLayer(*layer, build, name);
        }
        object.tag = ReadString(node, "tag", object.tag, build, name);
        // Set before the components are created, so a creator that looks at the transform finds
        // the template's values.
        ReadTransform(node, object, build);
        BuildContents(node, object, build);
    } catch (...) {
        // Nothing half-built is left in the scene.
        GameObject::DestroyImmediate(&object);
        throw;
    }
    return object;
}

// Looks up the creator by type name and lets it take its values through a FieldReader, which
// records the names asked for. What is left over afterwards is logged as a warning, so a misspelt
// field does not stop the build.
void BuildComponent(const Json& entry, GameObject& object, TemplateBuild& build) {
    const std::string& name = object.name;
    if (!entry.is_object()) {
        Fail(build, "object " + name + " lists a component that is not a JSON object");
    }
    const std::string type = ReadString(entry, "type", "", build, name);
    const ComponentRegistry::Creator* create = ComponentRegistry::Find(type);
    if (!create) {
        Fail(build, "object " + name + " has unknown component type '" + type + "'");
    }
    FieldReader fields(entry, build, type);
    Component& component = (*create)(object, fields);
    if (const Json* enabled = Find(entry, "enabled"); enabled && enabled->is_boolean()) {
        component.SetEnabled(enabled->get<bool>());
    }
    for (const auto& unread : fields.UnreadFields()) {
        // "enabled" is read directly from the entry above, so the reader does not know that it was
        // used.
        if (unread != "enabled") {
            Log::Warning("Template " + build.sourcePath() + ": " + type + " on " + name + " ignores field " +
                         unread);
        }
    }
}

void BuildContents(const Json& node, GameObject& object, TemplateBuild& build) {
    if (const Json* components = ReadArray(node, "components", build, object.name)) {
        for (const auto& entry : *components) {
            BuildComponent(entry, object, build);
        }
    }
    // Children follow the components, so a component's creator runs before the objects below it
    // exist.
    if (const Json* children = ReadArray(node, "children", build, object.name)) {
        for (const auto& child : *children) {
            Build(child, &object, build);
        }
    }
    // Inactive objects are switched off after their children exist, so nothing inside wakes.
    if (auto active = ReadActive(node, build, object.name); active && !*active) {
        object.SetActive(false);
    }
}

// "#" gives the root and "#Arm/Hand" looks up "Arm/Hand" below it. A path without the leading "#"
// gives null, the same as one that finds nothing.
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

// The assign function for a Ref field keeps a reference to the field itself, so that field must
// stay at its address until Resolve has run. A list of references must not shrink before then
// either.
void TemplateBuild::Defer(std::string description, std::string path,
                          std::function<bool(GameObject&)> assign) {
    pending.push_back({std::move(description), std::move(path), std::move(assign)});
}

// Runs once the whole tree exists, so a reference may point to an object built later than its
// owner. A false result from assign means the target was found but lacks the wanted component.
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
    // Declared first and so destroyed last: the batch ends only after the references are resolved
    // or the tree is removed.
    Scene::AwakeBatch batch;
    TemplateBuild build(sourceName);
    GameObject* root = nullptr;
    try {
        // If this throws, Build has already destroyed what it made, so only the error needs
        // translating here.
        root = &Build(tree, parent, build);
    } catch (const nlohmann::json::exception& fault) {
        // A component's own reading of its fields went wrong.
        Fail(build, fault.what());
    }
    try {
        // Build has returned by now and no longer guards the tree, so a reference that fails has
        // to remove the root here.
        build.Resolve(*root);
    } catch (...) {
        GameObject::DestroyImmediate(root);
        throw;
    }
    return *root;
}

GameObject& Templates::Instantiate(std::string_view templatePath, GameObject* parent) {
    // The templates being built inside one another, outermost first.
    static thread_local std::vector<std::string> chain;
    const std::string path(templatePath);
    // If A uses B and B uses A, the second request for A finds it in the chain and reports "A -> B
    // -> A".
    if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
        std::string loop;
        for (const auto& link : chain) {
            loop += link + " -> ";
        }
        throw Error("Template " + path + " contains itself: " + loop + path);
    }
    // The local pointer keeps the document alive through the build, even if the cache is cleared
    // meanwhile.
    auto tree = Resources::LoadJson(templatePath);
    if (!tree) {
        throw Error("Prefab not found: " + path);
    }
    // Removed again on both ways out; an entry left behind would make the next use of this
    // template look like a loop.
    chain.push_back(path);
    try {
        GameObject& root = InstantiateJson(*tree, parent, path);
        chain.pop_back();
        return root;
    } catch (...) {
        chain.pop_back();
        throw;
    }
}

bool Templates::Exists(std::string_view templatePath) {
    return Resources::Exists(templatePath, ".json");
}

}  // namespace Engine
