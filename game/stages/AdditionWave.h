#pragma once

#include "game/data/EnemyKind.h"

namespace Project {

// Bonus enemies placed on one wave.
struct AdditionWave {
    EnemyKind enemyKind = EnemyKind::None;
    int amount = 0;
    int waveIndex = 0;

    bool operator==(const AdditionWave&) const = default;
};

}  // namespace Project
