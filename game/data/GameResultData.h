#pragma once

#include "game/data/KillCounts.h"

namespace Project {

// Outcome of one battle: win or loss and the kills per enemy kind, in first-kill order.
struct GameResultData {
    bool result = false;
    KillCounts enemyRecords;
};

}  // namespace Project
