#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Transform.h"

namespace Engine {

// An axis-aligned rectangle: x, y of the lower-left corner, width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A transform for interface elements, laid out inside the parent's rectangle by anchors and pivot.
// Units are canvas units (the canvas scaler maps them to window pixels). The local position adds
// an offset on top of the anchored placement, so tweens of the local position move the element.
// Rotation about Z and the X/Y scale apply around the pivot.
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in this element's own space (origin at the pivot).
    Rect rect() const;
    // The parent's rectangle size; a root element (a canvas) uses rootSize.
    glm::vec2 ParentSize() const;
    // Where the pivot sits relative to the parent's pivot (a root: to the lower left of rootSize).
    glm::vec2 PivotInParent() const;
    // Maps this element's own space to the parent's own space.
    glm::mat3 LocalMatrix() const;
    // Maps this element's own space to the root's space (lower-left origin).
    glm::mat3 CanvasMatrix() const;
    // The bounding rectangle in the root's (canvas) units, lower-left origin.
    Rect WorldRect() const;

    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsets(const glm::vec2& min, const glm::vec2& max);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // Anchors stretch to the parent on both axes with no margin.
    void Stretch();

    // The size of the area a root rect transform lays out in (set by its canvas).
    glm::vec2 rootSize{2400.0f, 1080.0f};
};

}  // namespace Engine
