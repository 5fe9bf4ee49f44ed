/*
 * Moves content under a viewport by drag or wheel. Both inputs end in ScrollBy, which drops the
 * locked axes, shifts the content's anchored position and calls Clamp to pull it back to the
 * viewport's edges. LateUpdate clamps again, which catches content or a viewport that changed size
 * without any scrolling.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void ScrollRect::Awake() {
    if (!viewport) {
        viewport = dynamic_cast<RectTransform*>(&transform());
    }
}

void ScrollRect::ScrollBy(glm::vec2 offset) {
    if (!content) {
        return;
    }
    content->anchoredPosition += glm::vec2(horizontal ? offset.x : 0.0f, vertical ? offset.y : 0.0f);
    Clamp();
}

void ScrollRect::Clamp() {
    if (!content || !viewport) {
        return;
    }
    Rect inner = content->WorldRect();
    Rect outer = viewport->WorldRect();
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
            continue;
        }
        float low = inner.min()[axis], high = inner.max()[axis];
        if (inner.size()[axis] <= outer.size()[axis]) {
            // A short list rests at the top (or left).
            shift[axis] = axis == 1 ? outer.max()[axis] - high : outer.min()[axis] - low;
        } else if (low > outer.min()[axis]) {
            shift[axis] = outer.min()[axis] - low;
        } else if (high < outer.max()[axis]) {
            shift[axis] = outer.max()[axis] - high;
        }
    }
    content->anchoredPosition += shift;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (!content || !viewport) {
        return glm::vec2(0.0f);
    }
    Rect inner = content->WorldRect();
    Rect outer = viewport->WorldRect();
    glm::vec2 travel = inner.size() - outer.size();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (travel[axis] > 0) {
            // Content from -50 to 150 in a viewport from 0 to 100 has 100 units of travel and
            // stands at 50 / 100 = 0.5. An axis where the content fits stays 0.
            result[axis] = (outer.min()[axis] - inner.min()[axis]) / travel[axis];
        }
    }
    return result;
}

void ScrollRect::Update() {
    float notches = Input::GetAxis("Mouse ScrollWheel") * 10.0f;
    EventSystem* events = EventSystem::current();
    if (notches == 0 || !events) {
        return;
    }
    // Walks up from the hovered object, so the wheel also works over items inside the list.
    for (GameObject* over = events->hovered(); over; over = over->parent()) {
        if (over == &gameObject()) {
            // A positive notch moves the content down, which shows what lies above: one notch at
            // sensitivity 40 is -40 units. The vertical axis takes the wheel when both are
            // enabled.
            ScrollBy(vertical ? glm::vec2(0.0f, -notches * scrollSensitivity)
                              : glm::vec2(notches * scrollSensitivity, 0.0f));
            return;
        }
    }
}

void ScrollRect::LateUpdate() {
    Clamp();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!content) {
        return;
    }
    auto* parent = dynamic_cast<RectTransform*>(content->parent());
    // The drag comes in window pixels but the content moves in its parent's units. The length of
    // the matrix's first column is the pixels per unit: at 2, a drag of 30 pixels moves the
    // content 15 units. A parent scaled to zero is skipped below to avoid dividing by it.
    float pixelsPerUnit = parent ? glm::length(glm::vec2(UISystem::ElementToWindow(*parent)[0])) : 1.0f;
    if (pixelsPerUnit > 0) {
        ScrollBy(eventData.delta / pixelsPerUnit);
    }
}

}  // namespace Engine
