/*
 * Invokes onClick for clicks and direct calls alike, but only while enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (isActiveAndEnabled() && interactable) {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace Engine
