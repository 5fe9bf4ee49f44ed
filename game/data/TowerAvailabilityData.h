#pragma once

#include "game/data/TowerKind.h"

namespace Project {

// One row of the unlocking overview.
struct TowerAvailabilityData {
    TowerKind towerKind = TowerKind::Warrior;
    bool unlocked = false;
    float rate = 0.0f;
    int neededStages = 0;
};

}  // namespace Project
