#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {
const RectTransform* ParentRect(const RectTransform& self) {
    return dynamic_cast<const RectTransform*>(self.parent());
}
}  // namespace

glm::vec2 RectTransform::ParentSize() const {
    if (const RectTransform* up = ParentRect(*this)) {
        return up->rect().size();
    }
    return rootSize;
}

Rect RectTransform::rect() const {
    glm::vec2 size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::PivotInParent() const {
    glm::vec2 parentSize = ParentSize();
    glm::vec2 parentPivot = ParentRect(*this) ? ParentRect(*this)->pivot : glm::vec2(0.0f);
    // The anchor reference point is where the pivot would sit with no offset.
    glm::vec2 anchorReference = parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    return anchorReference - parentSize * parentPivot + anchoredPosition;
}

Rect RectTransform::WorldRect() const {
    Rect own = rect();
    glm::vec2 origin = PivotInParent();
    if (const RectTransform* up = ParentRect(*this)) {
        Rect parentRect = up->WorldRect();
        origin += parentRect.min() + up->pivot * parentRect.size();
    } else {
        origin = glm::vec2(localPosition()) + pivot * own.size();
    }
    glm::vec2 scale = glm::vec2(localScale());
    return {origin.x + own.x * scale.x, origin.y + own.y * scale.y, own.width * scale.x,
            own.height * scale.y};
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsets(const glm::vec2& min, const glm::vec2& max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    int axis = horizontal ? 0 : 1;
    sizeDelta[axis] = size - ParentSize()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

}  // namespace Engine
