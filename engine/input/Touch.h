#pragma once

#include <glm/glm.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (the mouse's left button acts as finger 0). Window pixels, origin at
// the lower left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    // Went down during this frame (also true when it ended in the same frame).
    bool beganThisFrame = true;
};

}  // namespace Engine
