#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "game/data/EnemyKind.h"

namespace Project {

// Enemies to spawn where one died: the tile it died on, then the rest of its route.
struct RebornData {
    EnemyKind kind = EnemyKind::None;
    std::vector<glm::ivec2> route;
    int number = 0;
};

}  // namespace Project
