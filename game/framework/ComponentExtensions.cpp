/*
 * Helpers over a component's scene objects and over lists of animators and particle systems. The
 * first group walks the descendants to find an object, gather materials or set layers and tags.
 * The second skips empty entries and returns the very list it was given, so calls can be chained.
 * The animator parameter setters share WithParameter, which decides which animators are touched.
 */
#include "game/framework/ComponentExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/LayerMask.h"

namespace Orvane::Core {

namespace {
// A null list means nothing is ignored.
bool Contains(const std::vector<std::string>* list, std::string_view value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

bool Running(const Engine::Ref<Engine::Animator>& animator) {
    return animator && animator->isActiveAndEnabled();
}

// Applies the change to each running animator that has a controller and knows the key. The others
// are passed over silently, so one call can serve a mixed list, but a value set while an animator
// is disabled is not applied later.
template <class Change>
const ComponentExtensions::Animators& WithParameter(const ComponentExtensions::Animators& source,
                                                    std::string_view key, Change change) {
    for (const auto& animator : source) {
        if (Running(animator) && animator->controller() && animator->HasParameter(key)) {
            change(*animator);
        }
    }
    return source;
}
}  // namespace

Engine::GameObject* ComponentExtensions::FindDeep(const Engine::Component& self, std::string_view name,
                                                  bool includeInactive) {
    Engine::GameObject* found = nullptr;
    self.gameObject().VisitDescendants(includeInactive, [&](Engine::GameObject& object) {
        // The walk goes on after a match, so this check keeps the first object visited and not the
        // last.
        if (!found && object.name == name) {
            found = &object;
        }
    });
    return found;
}

std::vector<std::shared_ptr<Engine::Material>> ComponentExtensions::FindMaterials(
    const Engine::Component& self, bool includeInactive, bool sharedMaterial) {
    std::vector<std::shared_ptr<Engine::Material>> found;
    for (Engine::MeshRenderer* renderer :
         self.GetComponentsInChildren<Engine::MeshRenderer>(includeInactive)) {
        if (!renderer->material) {
            continue;
        }
        // More than one holder means a change would show elsewhere too, so the renderer gets its
        // own copy. When two renderers alone share a material, the count is 2 at the first, which
        // takes a copy, and 1 at the second, which keeps the original. A list kept from an earlier
        // call counts as a holder, so calling again makes new copies and the old list no longer
        // reaches the renderers.
        if (!sharedMaterial && renderer->material.use_count() > 1) {
            renderer->material = std::make_shared<Engine::Material>(*renderer->material);
        }
        // One entry per renderer, so with sharedMaterial a material used by three of them appears
        // three times.
        found.push_back(renderer->material);
    }
    return found;
}

const std::vector<Engine::Ref<Engine::ParticleSystem>>& ComponentExtensions::SetPause(
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& source, bool isPause) {
    for (const auto& system : source) {
        if (system) {
            // Resuming calls Play on every system in the list, including those that were not
            // paused.
            isPause ? system->Pause() : system->Play();
        }
    }
    return source;
}

void ComponentExtensions::SetLayer(const Engine::Component& self, std::string_view layerName,
                                   bool includeInactive, const std::vector<std::string>* ignoreLayerName) {
    const int layer = Engine::LayerMask::NameToLayer(layerName);
    // An unknown name gives a negative index; it is logged and no object is changed.
    if (layer < 0) {
        Engine::Log::Error("Unknown layer " + std::string(layerName));
        return;
    }
    self.gameObject().VisitDescendants(includeInactive, [&](Engine::GameObject& object) {
        // The test reads the layer the object has now, before it is overwritten. An ignored object
        // is skipped by itself, and its children are still judged on their own layers.
        if (!Contains(ignoreLayerName, Engine::LayerMask::LayerToName(object.layer))) {
            object.layer = layer;
        }
    });
}

void ComponentExtensions::SetTag(const Engine::Component& self, const std::string& tagName,
                                 bool includeInactive, const std::vector<std::string>* ignoreTagName) {
    self.gameObject().VisitDescendants(includeInactive, [&](Engine::GameObject& object) {
        // Works as SetLayer does, except that the new tag is not checked for being known.
        if (!Contains(ignoreTagName, object.tag)) {
            object.tag = tagName;
        }
    });
}

}  // namespace Orvane::Core

namespace Orvane::Core {

const ComponentExtensions::Animators& ComponentExtensions::SetBool(const Animators& source,
                                                                   std::string_view key, bool result) {
    return WithParameter(source, key, [&](Engine::Animator& animator) { animator.SetBool(key, result); });
}

const ComponentExtensions::Animators& ComponentExtensions::SetTrigger(const Animators& source,
                                                                      std::string_view key) {
    return WithParameter(source, key, [&](Engine::Animator& animator) { animator.SetTrigger(key); });
}

const ComponentExtensions::Animators& ComponentExtensions::ResetTrigger(const Animators& source,
                                                                        std::string_view key) {
    return WithParameter(source, key, [&](Engine::Animator& animator) { animator.ResetTrigger(key); });
}

const ComponentExtensions::Animators& ComponentExtensions::SetFloat(const Animators& source,
                                                                    std::string_view key, float value) {
    return WithParameter(source, key, [&](Engine::Animator& animator) { animator.SetFloat(key, value); });
}

// Asks this one animator directly, without the running and controller checks of WithParameter.
bool ComponentExtensions::HasParameter(const Engine::Animator& controller, std::string_view paramName) {
    return controller.HasParameter(paramName);
}

const ComponentExtensions::Animators& ComponentExtensions::SetSpeed(const Animators& source, float speed) {
    for (const auto& animator : source) {
        // Speed belongs to the animator and not to a parameter, so no controller or key is needed.
        if (Running(animator)) {
            animator->speed = speed;
        }
    }
    return source;
}

const ComponentExtensions::Animators& ComponentExtensions::PlayBackTime(const Animators& source, float time) {
    for (const auto& animator : source) {
        if (Running(animator)) {
            animator->SetPlaybackTime(time);
        }
    }
    return source;
}

const ComponentExtensions::Animators& ComponentExtensions::PlayAtTime(const Animators& source,
                                                                      std::string_view stateName,
                                                                      float time) {
    for (const auto& animator : source) {
        // Here a controller is enough: unlike in the other animator helpers, an inactive or
        // disabled animator is told to play as well.
        if (animator && animator->controller()) {
            animator->Play(stateName, time);
        }
    }
    return source;
}

}  // namespace Orvane::Core
