#pragma once

#include <map>

#include "game/data/EnemyKind.h"

namespace Project {

// Outcome of one battle: win or loss and the kills per enemy kind.
struct GameResultData {
    bool result = false;
    std::map<EnemyKind, int> enemyRecords;
};

}  // namespace Project
