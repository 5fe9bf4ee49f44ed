#pragma once

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

// One pointer (a touch or the mouse) as the event system hands it to pointer callbacks.
// Positions are window pixels with the origin at the lower left.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    float pressTime = 0;  // unscaled seconds
    bool dragging = false;
    bool eligibleForClick = false;
    // What the pointer went down on (the raycast hit) and who took the press and the drag.
    Ref<GameObject> pointerPressRaycast;
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;

    // Cleared by the default (empty) handlers, so dispatch knows whether anyone took the event.
    mutable bool handled = false;
};

}  // namespace Engine
