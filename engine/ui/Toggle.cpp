/*
 * Holds an on/off state that an accepted click flips, and enables the graphic to match.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
    // Returning early keeps onValueChanged for real changes, even when a listener sets the same
    // value again.
    if (value == on) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic) {
        graphic->SetEnabled(on);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && interactable) {
        SetIsOn(!on);
    }
}

}  // namespace Engine
