#include "game/framework/ComponentExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/LayerMask.h"

namespace Orvane::Core {

namespace {
bool Contains(const std::vector<std::string>* list, std::string_view value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}
}  // namespace

Engine::GameObject* ComponentExtensions::FindDeep(const Engine::Component& self, std::string_view name,
                                                  bool includeInactive) {
    Engine::GameObject* found = nullptr;
    self.gameObject().VisitDescendants(includeInactive, [&](Engine::GameObject& object) {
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
        if (!sharedMaterial && renderer->material.use_count() > 1) {
            renderer->material = std::make_shared<Engine::Material>(*renderer->material);
        }
        found.push_back(renderer->material);
    }
    return found;
}

const std::vector<Engine::Ref<Engine::ParticleSystem>>& ComponentExtensions::SetPause(
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& source, bool isPause) {
    for (const auto& system : source) {
        if (system) {
            isPause ? system->Pause() : system->Play();
        }
    }
    return source;
}

void ComponentExtensions::SetLayer(const Engine::Component& self, std::string_view layerName,
                                   bool includeInactive, const std::vector<std::string>* ignoreLayerName) {
    const int layer = Engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        Engine::Log::Error("Unknown layer " + std::string(layerName));
        return;
    }
    self.gameObject().VisitDescendants(includeInactive, [&](Engine::GameObject& object) {
        if (!Contains(ignoreLayerName, Engine::LayerMask::LayerToName(object.layer))) {
            object.layer = layer;
        }
    });
}

void ComponentExtensions::SetTag(const Engine::Component& self, const std::string& tagName,
                                 bool includeInactive, const std::vector<std::string>* ignoreTagName) {
    self.gameObject().VisitDescendants(includeInactive, [&](Engine::GameObject& object) {
        if (!Contains(ignoreTagName, object.tag)) {
            object.tag = tagName;
        }
    });
}

}  // namespace Orvane::Core
