/*
 * Keeps a number within limits and mirrors it in the anchors of the fill and handle rectangles. A
 * press or drag is turned into a fraction of the track, then into a value that passes through
 * SetNormalizedValue and SetValue, so pointer input and code share the same clamping and change
 * event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {
int Axis(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::Awake() {
    Selectable::Awake();
    current = Clamp(current);
    UpdateVisuals();
}

float Slider::Clamp(float raw) const {
    // Ordering the two limits first lets minValue be the larger one, since std::clamp needs its
    // low bound not to exceed its high bound.
    float clamped = std::clamp(raw, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float newValue) {
    float previous = current;
    SetValueWithoutNotify(newValue);
    // Compares the clamped result, so asking for 5 while already at a maximum of 1 raises no
    // event.
    if (current != previous) {
        onValueChanged.Invoke(current);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    current = Clamp(newValue);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits give 0 instead of a division by zero.
    return maxValue == minValue ? 0.0f : (current - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::UpdateVisuals() {
    int axis = Axis(direction);
    // The limits are public fields and may change after current was set, so the fraction is
    // clamped again.
    float amount = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (fillRect) {
        // The fill stays attached to its starting edge: at 0.3 it spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        fillRect->anchorMin[axis] = Reversed(direction) ? 1.0f - amount : 0.0f;
        fillRect->anchorMax[axis] = Reversed(direction) ? 1.0f : amount;
    }
    if (handleRect) {
        float at = Reversed(direction) ? 1.0f - amount : amount;
        handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(glm::vec2 windowPoint) {
    // The track is the area the handle (else the fill) moves in.
    RectTransform* track = nullptr;
    if (handleRect && handleRect->parent()) {
        track = dynamic_cast<RectTransform*>(handleRect->parent());
    } else if (fillRect && fillRect->parent()) {
        track = dynamic_cast<RectTransform*>(fillRect->parent());
    }
    if (!track) {
        track = dynamic_cast<RectTransform*>(&transform());
    }
    if (!track) {
        return;
    }
    int axis = Axis(direction);
    Rect area = track->rect();
    float length = area.size()[axis];
    // A track without length would make the division below meaningless, so the value stays as it
    // is.
    if (length <= 0) {
        return;
    }
    glm::vec2 local = UISystem::WindowToElement(*track, windowPoint);
    // With a track starting at -50 and 200 long, a local position of 0 gives 0.25, or 0.75 when
    // reversed.
    float normalized = std::clamp((local[axis] - area.min()[axis]) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1.0f - normalized : normalized);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && interactable) {
        SetFromPointer(eventData.position);
    }
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (isActiveAndEnabled() && interactable) {
        SetFromPointer(eventData.position);
    }
}

}  // namespace Engine
