#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "game/data/EnemyKind.h"

namespace Project {

// One enemy to spawn: its route's waypoints and its time on the wave's clock.
struct WaveUnitData {
    EnemyKind kind = EnemyKind::None;
    std::vector<glm::ivec2> route;
    float start = 0;
    bool isEndingPhase = false;
};

}  // namespace Project
