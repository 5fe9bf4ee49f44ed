#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Component types that templates may name, each with the function that reads its fields.
class ComponentRegistry {
public:
    using Creator = std::function<Component&(GameObject&, FieldReader&)>;

    // T needs a default constructor; `bind` reads its fields (may be null for a type without fields).
    template <class T>
    static void Register(const std::string& typeName, void (*bind)(T&, FieldReader&) = nullptr) {
        Add(typeName, [bind](GameObject& object, FieldReader& fields) -> Component& {
            T& component = object.AddComponent<T>();
            if (bind) {
                bind(component, fields);
            }
            return component;
        });
    }

    static bool Has(std::string_view typeName);
    static const Creator* Find(std::string_view typeName);

private:
    static void Add(const std::string& typeName, Creator creator);
};

}  // namespace Engine
