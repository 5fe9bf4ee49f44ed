/*
 * Turns anchors, pivots and size offsets into rectangles and 2D matrices. Sizes come down from the
 * root: rect() needs the parent's size, which is the parent's own rect(), until rootSize ends the
 * recursion. Positions go the other way, with CanvasMatrix() multiplying each LocalMatrix() up to
 * the root. Nothing is cached, so a changed field takes effect at the next read.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
const RectTransform* ParentRect(const RectTransform& self) {
    // Null both for a root and for a parent that is a plain Transform, so in either case layout
    // falls back to rootSize.
    return dynamic_cast<const RectTransform*>(self.parent());
}
}  // namespace

Rect Rect::Intersect(const Rect& other) const {
    float left = std::max(x, other.x);
    float bottom = std::max(y, other.y);
    float right = std::min(x + width, other.x + other.width);
    float top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

glm::vec2 RectTransform::ParentSize() const {
    if (const RectTransform* up = ParentRect(*this)) {
        return up->rect().size();
    }
    return rootSize;
}

Rect RectTransform::rect() const {
    // With a 2400 wide parent, anchors 0 to 1 and sizeDelta -100, the width is 2300; equal anchors
    // leave sizeDelta as the whole size.
    glm::vec2 size = ParentSize() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::PivotInParent() const {
    const RectTransform* up = ParentRect(*this);
    glm::vec2 parentSize = ParentSize();
    glm::vec2 parentPivot = up ? up->pivot : glm::vec2(0.0f);
    // The anchor reference point is where the pivot would sit with no offset.
    glm::vec2 anchorReference = parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    // anchorReference counts from the parent's lower-left corner, while the parent's own space
    // starts at its pivot, hence the subtraction.
    return anchorReference - parentSize * parentPivot + anchoredPosition;
}

glm::mat3 RectTransform::LocalMatrix() const {
    glm::vec2 offset = PivotInParent() + glm::vec2(localPosition());
    float radians = glm::radians(localEulerAngles().z);
    float c = std::cos(radians);
    float s = std::sin(radians);
    glm::vec2 scale(localScale());
    // Column-major: scale, then rotate, then translate.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0.0f), glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                     glm::vec3(offset, 1.0f));
}

glm::mat3 RectTransform::CanvasMatrix() const {
    if (const RectTransform* up = ParentRect(*this)) {
        return up->CanvasMatrix() * LocalMatrix();
    }
    return LocalMatrix();
}

Rect RectTransform::WorldRect() const {
    Rect own = rect();
    glm::mat3 toCanvas = CanvasMatrix();
    glm::vec2 low(1e30f);
    glm::vec2 high(-1e30f);
    // Under rotation any corner can be the extreme one, so all four are mapped; a 100 by 100
    // square turned 45 degrees gets bounds about 141 wide.
    for (glm::vec2 corner :
         {own.min(), own.max(), glm::vec2(own.x, own.y + own.height), glm::vec2(own.x + own.width, own.y)}) {
        glm::vec2 mapped = glm::vec2(toCanvas * glm::vec3(corner, 1.0f));
        low = glm::min(low, mapped);
        high = glm::max(high, mapped);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsets(const glm::vec2& min, const glm::vec2& max) {
    sizeDelta = max - min;
    // Solves offsetMin() for the position, so it needs the new sizeDelta set first.
    anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    int axis = horizontal ? 0 : 1;
    // A 2400 wide parent with anchors 0.25 to 0.75 already gives 1200, so asking for 1000 stores
    // -200.
    sizeDelta[axis] = size - ParentSize()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

}  // namespace Engine
