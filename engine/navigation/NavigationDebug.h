#pragma once

#include <vector>

#include "engine/core/DebugLine.h"

namespace Engine {

// Debug geometry of navigation as lines: the nav mesh polygons and each agent's current path.
class NavigationDebug {
public:
    static inline bool enabled = false;

    static void CollectLines(std::vector<DebugLine>& lines);
};

}  // namespace Engine
