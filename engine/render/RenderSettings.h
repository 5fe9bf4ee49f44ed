#pragma once

#include "engine/core/Color.h"

namespace Engine {

// Scene-wide lighting values that views set every frame.
struct RenderSettings {
    static inline Color ambientLight{0.45f, 0.45f, 0.5f, 1.0f};
    // Shadows are drawn up to this distance from the camera.
    static inline float shadowDistance = 60.0f;
};

}  // namespace Engine
