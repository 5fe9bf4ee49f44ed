/*
 * Tints a graphic by interaction state. Pointer callbacks only set isPointerDown; Update works out
 * the state afresh through TargetTint and fades the graphic's tint towards that state's colour.
 * Graphic::DrawColor multiplies the tint in, so the graphic's own colour is left untouched.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::Start() {
    if (targetGraphic && transition == Transition::ColorTint) {
        fadeTo = TargetTint();
        targetGraphic->tint = fadeTo;
    }
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: disabled hides a press, and a press holds even when the pointer
    // has moved off the object.
    if (!interactable) {
        return SelectionState::Disabled;
    }
    if (isPointerDown) {
        return SelectionState::Pressed;
    }
    EventSystem* events = EventSystem::current();
    // Walks up from the hovered object, so pointing at a label inside a button highlights the
    // button. Without an event system the state is Normal.
    for (GameObject* over = events ? events->hovered() : nullptr; over; over = over->parent()) {
        if (over == &gameObject()) {
            return SelectionState::Highlighted;
        }
    }
    return SelectionState::Normal;
}

Color Selectable::TargetTint() const {
    Color base;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            base = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            base = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            base = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            base = colors.disabledColor;
            break;
    }
    float m = colors.colorMultiplier;
    // The multiplier scales alpha too, and each channel is capped at 1: with 1.5, 0.4 becomes 0.6
    // and 0.8 becomes 1.
    return {std::min(1.0f, base.r * m), std::min(1.0f, base.g * m), std::min(1.0f, base.b * m),
            std::min(1.0f, base.a * m)};
}

void Selectable::Update() {
    if (!targetGraphic || transition != Transition::ColorTint) {
        return;
    }
    Color target = TargetTint();
    if (!(target == fadeTo)) {
        // A new target restarts the fade from the tint now shown, so a change of state in mid-fade
        // does not jump.
        fadeFrom = targetGraphic->tint;
        fadeTo = target;
        fadeElapsed = 0;
    }
    // Unscaled time keeps buttons responding while game time is slowed or stopped.
    fadeElapsed += Time::unscaledDeltaTime;
    // A duration of zero or less finishes at once and avoids the division; otherwise 0.05 s into a
    // 0.1 s fade is halfway.
    float progress = colors.fadeDuration <= 0 ? 1.0f : std::min(1.0f, fadeElapsed / colors.fadeDuration);
    targetGraphic->tint = Color::Lerp(fadeFrom, fadeTo, progress);
}

void Selectable::OnDisable() {
    // Cleared before TargetTint reads it, or the pressed colour would be picked. A release that
    // never arrives also cannot leave the object pressed when it is enabled again.
    isPointerDown = false;
    if (targetGraphic && transition == Transition::ColorTint) {
        fadeTo = TargetTint();
        targetGraphic->tint = fadeTo;
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    isPointerDown = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    isPointerDown = false;
}

}  // namespace Engine
