/*
 * Builds a story scene from its template and handles its shared ending. Derived scenes start their
 * sequence in SetIndex, draw on Overlay for the veil and text, and call Finish when done.
 */
#include "game/story/DramaView.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/resources/Templates.h"
#include "engine/tween/Tween.h"
#include "game/data/EnumText.h"
#include "game/story/DramaScreenView.h"

namespace Project {

DramaView& DramaView::Create(DramaKind kind, int index, Engine::GameObject* parent) {
    const std::string path = "Prefabs/Drama/DramaView_" + EnumToString(kind);
    Engine::GameObject& object = Engine::Templates::Instantiate(path, parent);
    auto* view = object.GetComponent<DramaView>();
    if (!view) {
        // The instance is already in the scene graph, so it must be removed before the throw or it
        // would stay there.
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error(path + " has no story scene component on its root");
    }
    view->SetIndex(index);
    return *view;
}

DramaScreenView& DramaView::Overlay() {
    // Loaded on first use, so a scene that never asks for the veil has none to dispose.
    if (!overlay) {
        overlay = &DramaScreenView::Create();
    }
    return *overlay;
}

void DramaView::Finish() {
    if (disposed()) {
        return;
    }
    End.OnNext();
    Dispose();
}

void DramaView::OnDestroy() {
    // Tweens on the set's own objects die with them; those aimed at the scene itself go here.
    Engine::Tween::KillTarget(gameObject());
    if (overlay) {
        overlay->Dispose();
    }
}

}  // namespace Project
