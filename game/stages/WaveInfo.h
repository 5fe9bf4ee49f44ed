#pragma once

#include <vector>

#include "game/data/WaveKind.h"
#include "game/stages/WaveEnemyInfo.h"

namespace Project {

// One hand-made wave.
struct WaveInfo {
    WaveKind waveKind = WaveKind::Normal;
    std::vector<WaveEnemyInfo> enemies;
};

}  // namespace Project
