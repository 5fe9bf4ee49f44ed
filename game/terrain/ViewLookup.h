#pragma once

#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"

namespace Project {

// Board views come from templates that must carry the view's component on their root.
class ViewLookup {
public:
    template <class View>
    static View& Instantiate(std::string_view path, Engine::GameObject* parent) {
        Engine::GameObject& object = Engine::Instantiate(path, parent);
        if (auto* view = object.GetComponent<View>()) {
            return *view;
        }
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error("Template " + std::string(path) + " has no " + std::string(View::typeName) +
                            " on its root");
    }
};

}  // namespace Project
