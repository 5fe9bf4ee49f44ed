/*
 * Collects the views announced by the WorldUICreated event under this screen and keeps a list of
 * them, which is cleaned only when Views is called.
 */
#include "game/screens/battle/WorldUIScreenView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/data/GameEvents.h"
#include "game/framework/ScreenLoader.h"

namespace Project {

WorldUIScreenView& WorldUIScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<WorldUIScreenView>(path, tier);
}

void WorldUIScreenView::Awake() {
    GameEvents::WorldUICreated()
        .Subscribe([this](Engine::GameObject* view) {
            if (view) {
                OnWorldUIAdded(*view);
            }
        })
        .AddTo(*this);
}

void WorldUIScreenView::OnWorldUIAdded(Engine::GameObject& view) {
    view.SetParent(&gameObject(), false);
    uis.emplace_back(&view);
}

const std::vector<Engine::Ref<Engine::GameObject>>& WorldUIScreenView::Views() {
    // A view moved to another parent counts as gone too. The returned reference is to the live
    // list, so later additions show in it.
    std::erase_if(uis, [this](const Engine::Ref<Engine::GameObject>& view) {
        return !view || view->IsMarkedForDestroy() || view->parent() != &gameObject();
    });
    return uis;
}

}  // namespace Project
