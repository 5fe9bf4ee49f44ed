#pragma once

#include <vector>

#include "engine/core/DebugLine.h"

namespace Engine {

// Debug geometry of the physics world as lines: collider outlines and the rays cast this frame.
class PhysicsDebug {
public:
    // Also turns on the recording of rays.
    static inline bool enabled = false;

    static void CollectLines(std::vector<DebugLine>& lines);
};

}  // namespace Engine
