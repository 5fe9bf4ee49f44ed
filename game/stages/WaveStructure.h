#pragma once

#include <vector>

#include "game/stages/RandomBonusEnemy.h"
#include "game/stages/WaveCustomize.h"

namespace Project {

// A run of waves shared by every stage that names it; the extreme waves follow in extreme only.
struct WaveStructure {
    std::vector<WaveCustomize> waves;
    std::vector<RandomBonusEnemy> randomBonusEnemies;
    std::vector<WaveCustomize> extreme_Waves;
    std::vector<RandomBonusEnemy> randomBonusEnemies_ExtremeWaves;
};

}  // namespace Project
