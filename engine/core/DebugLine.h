#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace Engine {

// A world-space line segment for the debug overlay.
struct DebugLine {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Color color;
};

}  // namespace Engine
