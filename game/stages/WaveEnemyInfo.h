#pragma once

#include "game/data/EnemyKind.h"

namespace Project {

// One kind of enemy in a wave group.
struct WaveEnemyInfo {
    EnemyKind kind = EnemyKind::None;
    int amount = 5;
    float interval = 0.75f;
    // Bonus enemies: held back until the wave's other enemies are gone.
    bool isEndingPhase = false;

    bool operator==(const WaveEnemyInfo&) const = default;
};

}  // namespace Project
