#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Utilities over a component's object and its descendants (the object itself included), and over
// lists of animators.
class ComponentExtensions {
public:
    using Animators = std::vector<Engine::Ref<Engine::Animator>>;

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

    // Parameter changes reach each animator of the list that exists, is active and enabled, has a
    // controller and has a parameter named `key`; the others are skipped silently. Return the list.
    static const Animators& SetBool(const Animators& source, std::string_view key, bool result);
    static const Animators& SetTrigger(const Animators& source, std::string_view key);
    static const Animators& ResetTrigger(const Animators& source, std::string_view key);
    static const Animators& SetFloat(const Animators& source, std::string_view key, float value);
    static bool HasParameter(const Engine::Animator& controller, std::string_view paramName);
    // On each animator that exists and is active and enabled.
    static const Animators& SetSpeed(const Animators& source, float speed);
    // Seconds into the current state.
    static const Animators& PlayBackTime(const Animators& source, float time);
    // Plays the state at normalised `time` on each animator that exists and has a controller.
    static const Animators& PlayAtTime(const Animators& source, std::string_view stateName, float time);

    // Unknown layer names leave every layer as it is.
    static void SetLayer(const Engine::Component& self, std::string_view layerName, bool includeInactive,
                         const std::vector<std::string>* ignoreLayerName = nullptr);
    static void SetTag(const Engine::Component& self, const std::string& tagName, bool includeInactive,
                       const std::vector<std::string>* ignoreTagName = nullptr);
};

}  // namespace Orvane::Core
