#pragma once

#include <vector>

#include "game/data/EnemyKind.h"
#include "game/data/StageWaveStructure.h"

namespace Project {

// How a stage's waves are generated and how its enemies grow.
struct WaveSetting {
    float multiplyEHP = 1.0f;
    float multiplyES = 1.0f;
    StageWaveStructure structure = StageWaveStructure::waves_manually;
    EnemyKind commonEnemy = EnemyKind::Zenkel;
    std::vector<EnemyKind> highWaveCommonEnemies;
    std::vector<EnemyKind> eliteEnemies;
    std::vector<EnemyKind> specialEnemies;
    std::vector<EnemyKind> terribleEnemies;
    EnemyKind miniBoss = EnemyKind::None;
    EnemyKind boss = EnemyKind::None;
};

}  // namespace Project
