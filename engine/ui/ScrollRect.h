#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

namespace Engine {

// A list larger than its viewport, moved by dragging or the mouse wheel and kept inside the
// viewport's edges. Put a RectMask on the viewport to clip it.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    // Defaults to this object's rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Canvas units per wheel notch.
    float scrollSensitivity = 40.0f;

    // 0 at the bottom (or left), 1 at the top (or right).
    glm::vec2 normalizedPosition() const;
    // Moves the content by canvas units and clamps it.
    void ScrollBy(glm::vec2 offset);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    void Clamp();
};

}  // namespace Engine
