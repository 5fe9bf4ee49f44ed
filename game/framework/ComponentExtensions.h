#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Utilities over a component's object and its descendants (the object itself included).
class ComponentExtensions {
public:
    static Engine::GameObject* FindDeep(const Engine::Component& self, std::string_view name,
                                        bool includeInactive);
    // Every renderer's material in enumeration order: the shared one, or the renderer's own copy
    // (made on first request, as per-object materials are).
    static std::vector<std::shared_ptr<Engine::Material>> FindMaterials(const Engine::Component& self,
                                                                        bool includeInactive,
                                                                        bool sharedMaterial);
    // Pauses (or plays) each particle system of the list with its children; returns the list.
    static const std::vector<Engine::Ref<Engine::ParticleSystem>>& SetPause(
        const std::vector<Engine::Ref<Engine::ParticleSystem>>& source, bool isPause);
    // Unknown layer names leave every layer as it is.
    static void SetLayer(const Engine::Component& self, std::string_view layerName, bool includeInactive,
                         const std::vector<std::string>* ignoreLayerName = nullptr);
    static void SetTag(const Engine::Component& self, const std::string& tagName, bool includeInactive,
                       const std::vector<std::string>* ignoreTagName = nullptr);
};

}  // namespace Orvane::Core
