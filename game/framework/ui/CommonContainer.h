#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Stamps out list elements from element templates held as inactive children. A template is kept
// with the tree it was built from (an inline tree, or a template path), so each element is a fresh
// build of it.
class CommonContainer : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> elementTemplates;
    std::vector<Engine::Ref<Engine::GameObject>> persistentContents;
    Engine::Ref<Engine::GameObject> emptyMessage;
    std::vector<Engine::Ref<Engine::GameObject>> elements;
    int count = 0;

    int Count() const { return count; }

    // Adds an element template: a template tree ({"name": ..., "components": ...}) or a string,
    // the resource path of a template. Returns the inactive template object.
    Engine::GameObject& AddTemplate(const nlohmann::ordered_json& source);

    Engine::GameObject& InstantiateElement(int index);
    bool HasKey(std::string_view name) const;
    // Throws Engine::Error "<name> could not be found" when no template has that name.
    Engine::GameObject& InstantiateByName(std::string_view name);
    void Add(Engine::Component& component);
    void Clear();

    void Awake() override;

    // Fields: "elementTemplates" (array of trees or template paths), "persistentContents"
    // (#paths), "emptyMessage" (#path).
    static void Bind(CommonContainer& container, Engine::FieldReader& fields);

private:
    std::vector<nlohmann::ordered_json> sources;  // parallel to elementTemplates
};

}  // namespace Orvane::Core
