/*
 * Builds list elements from stored JSON trees. AddTemplate keeps a tree in sources and an inactive
 * build of it in elementTemplates at the same index. InstantiateByName finds that index by the
 * held object's name, and InstantiateElement builds a new child from the tree. Add then parents,
 * activates and counts the child, while Clear destroys the children that are neither templates,
 * persistent contents nor the empty message.
 */
#include "game/framework/ui/CommonContainer.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"

namespace Orvane::Core {

namespace {
using Json = nlohmann::ordered_json;

// A string names a template file; nested templates build from {"template": path}.
Json AsTree(const Json& source) {
    if (source.is_string()) {
        // A path such as "ui/row" becomes {"template": "ui/row"}, so sources holds objects of one
        // form.
        return Json{{"template", source.get<std::string>()}};
    }
    if (!source.is_object()) {
        throw Engine::Error(
            "CommonContainer: an element template must be a template tree or a template path");
    }
    return source;
}

bool Holds(const std::vector<Engine::Ref<Engine::GameObject>>& list, const Engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& entry) { return entry == object; });
}
}  // namespace

Engine::GameObject& CommonContainer::AddTemplate(const Json& source) {
    // Checked before the build, so a source of the wrong type throws before either list has
    // changed.
    Json tree = AsTree(source);
    Engine::GameObject& held = Engine::Templates::InstantiateJson(tree, &gameObject(), "element template");
    held.SetActive(false);
    // Both lists must grow together, because InstantiateElement uses one index for the two.
    elementTemplates.emplace_back(held);
    sources.push_back(std::move(tree));
    return held;
}

void CommonContainer::Awake() {
    for (auto& held : elementTemplates) {
        if (held) {
            held->SetActive(false);
        }
    }
}

Engine::GameObject& CommonContainer::InstantiateElement(int index) {
    if (index < 0 || index >= static_cast<int>(sources.size())) {
        throw Engine::Error("CommonContainer " + name() + ": no element template " + std::to_string(index));
    }
    Engine::GameObject& copy = Engine::Templates::InstantiateJson(sources[static_cast<size_t>(index)],
                                                                  &gameObject(), "element of " + name());
    if (elementTemplates[static_cast<size_t>(index)]) {
        // The held object's current name wins over the one in the tree, so a renamed template
        // passes its new name on.
        copy.name = elementTemplates[static_cast<size_t>(index)]->name;
    }
    const auto& components = copy.components();
    // Add reaches the object through a component: the second one where there is one, else the
    // transform. Either leads to the same copy.
    Add(components.size() > 1 ? *components[1] : static_cast<Engine::Component&>(copy.transform()));
    elements.emplace_back(copy);
    return copy;
}

bool CommonContainer::HasKey(std::string_view key) const {
    return std::any_of(elementTemplates.begin(), elementTemplates.end(),
                       [key](const auto& held) { return held && held->name == key; });
}

Engine::GameObject& CommonContainer::InstantiateByName(std::string_view key) {
    for (size_t i = 0; i < elementTemplates.size(); ++i) {
        if (elementTemplates[i] && elementTemplates[i]->name == key) {
            return InstantiateElement(static_cast<int>(i));
        }
    }
    throw Engine::Error(std::string(key) + " could not be found");
}

void CommonContainer::Add(Engine::Component& component) {
    Engine::GameObject& object = component.gameObject();
    object.SetParent(&gameObject(), false);
    object.SetActive(true);
    if (emptyMessage) {
        emptyMessage->SetActive(false);
    }
    // Objects handed straight to Add are counted here but do not enter elements, so count can
    // exceed elements.size().
    ++count;
}

void CommonContainer::Clear() {
    for (const auto& child : gameObject().children()) {
        Engine::GameObject* object = child.get();
        if (Holds(elementTemplates, object) || Holds(persistentContents, object) || emptyMessage == object) {
            continue;
        }
        Engine::GameObject::Destroy(object);
    }
    if (emptyMessage) {
        // Brings back the message that Add hid when the first element arrived.
        emptyMessage->SetActive(true);
    }
    elements.clear();
    count = 0;
}

void CommonContainer::Bind(CommonContainer& container, Engine::FieldReader& fields) {
    if (const Json* templates = fields.Raw("elementTemplates")) {
        if (!templates->is_array()) {
            throw Engine::Error("CommonContainer: elementTemplates must be an array");
        }
        // The array order decides the index that InstantiateElement takes.
        for (const Json& source : *templates) {
            container.AddTemplate(source);
        }
    }
    fields.Read("persistentContents", container.persistentContents);
    fields.Read("emptyMessage", container.emptyMessage);
}

}  // namespace Orvane::Core
