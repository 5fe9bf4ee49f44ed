#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Orvane::Core {

// Utilities over a component's object and its descendants (the object itself included).
class ComponentExtensions {
public:
    static Engine::GameObject* FindDeep(const Engine::Component& self, std::string_view name,
                                        bool includeInactive);
    // Unknown layer names leave every layer as it is.
    static void SetLayer(const Engine::Component& self, std::string_view layerName, bool includeInactive,
                         const std::vector<std::string>* ignoreLayerName = nullptr);
    static void SetTag(const Engine::Component& self, const std::string& tagName, bool includeInactive,
                       const std::vector<std::string>* ignoreTagName = nullptr);
};

}  // namespace Orvane::Core
