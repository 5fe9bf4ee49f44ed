/*
 * Reparents one component's object under another's and resets its layout to fill it.
 */
#include "game/screens/menu/ChildScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Project {

void ChildScreen::AttachTo(Engine::Component& child, Engine::Component& parent) {
    auto* parentRect = dynamic_cast<Engine::RectTransform*>(&parent.transform());
    auto* childRect = dynamic_cast<Engine::RectTransform*>(&child.transform());
    // Both need a RectTransform; otherwise the child is left where it was, with nothing changed.
    if (!parentRect || !childRect) {
        return;
    }
    child.gameObject().SetParent(&parent.gameObject(), false);
    childRect->Stretch();
    childRect->SetLocalScale({1, 1, 1});
}

}  // namespace Project
