/*
 * Moves a panel from an offset to its resting place on Awake, and back when the nearest view above
 * it is disposed. Awake subscribes to that view's OnDispose, which calls Leave; Leave hands the
 * panel to a new root object so that it can outlive its screen for the length of the slide. `rest`
 * is the point shared by both moves, and `slide` holds whichever one is running.
 */
#include "game/screens/battle/PanelSlide.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/AbstractView.h"

namespace Project {

void PanelSlide::Awake() {
    // Read before the shift below: with the default offset, a panel resting at y = 100 starts at y
    // = -600.
    rest = transform().localPosition();
    transform().SetLocalPosition(rest + glm::vec3(offset, 0.0f));
    slide =
        Engine::Tween::LocalMove(transform(), rest, seconds).SetEase(Engine::Ease::OutQuart).SetUpdate(true);
    for (Engine::GameObject* up = gameObject().parent(); up; up = up->parent()) {
        if (auto* view = up->GetComponent<Orvane::Core::AbstractView>()) {
            watch = view->OnDispose().Subscribe([this] { Leave(); });
            return;
        }
    }
}

void PanelSlide::Leave() {
    watch.reset();
    Engine::GameObject* screen = gameObject().parent();
    while (screen && screen->parent()) {
        screen = screen->parent();
    }
    const auto* from = screen ? screen->GetComponent<Engine::Canvas>() : nullptr;
    // Without a canvas on the topmost ancestor to copy, or with the panel inactive, there is no
    // slide out.
    if (!from || !gameObject().activeInHierarchy()) {
        return;
    }
    // Nothing on the way out may act: its screen is gone.
    for (auto* button : gameObject().GetComponentsInChildren<Engine::Button>(true)) {
        button->onClick.RemoveAllListeners();
    }
    for (auto* graphic : gameObject().GetComponentsInChildren<Engine::Graphic>(true)) {
        graphic->raycastTarget = false;
    }
    Engine::GameObject& leaving =
        Engine::GameObject::Create("LeavingPanel", nullptr, Engine::TransformKind::Rect);
    static_cast<Engine::RectTransform&>(leaving.transform()).Stretch();
    auto& canvas = leaving.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = from->sortingOrder;
    canvas.referenceWidth = from->referenceWidth;
    canvas.referenceHeight = from->referenceHeight;
    gameObject().SetParent(&leaving, false);
    slide.Kill();
    // The panel is a child of this root by now, so destroying the root removes both.
    Engine::GameObject* root = &leaving;
    slide = Engine::Tween::LocalMove(transform(), rest + glm::vec3(offset, 0.0f), seconds)
                .SetEase(Engine::Ease::InQuad)
                .SetUpdate(true)
                .OnComplete([root] { Engine::GameObject::Destroy(root); });
}

void PanelSlide::OnDestroy() {
    watch.reset();
    slide.Kill();
}

void PanelSlide::Bind(PanelSlide& self, Engine::FieldReader& fields) {
    fields.Read("offset", self.offset);
    fields.Read("seconds", self.seconds);
}

}  // namespace Project
