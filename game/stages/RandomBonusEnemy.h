#pragma once

#include "game/data/EnemyKind.h"
#include "game/data/StageSegment.h"

namespace Project {

// Bonus enemies added to a wave drawn from a part of the stage.
struct RandomBonusEnemy {
    EnemyKind enemyKind = EnemyKind::None;
    int amount = 0;
    StageSegment randomStageSegment = StageSegment::All;
    // True: the wave depends on the stage only; false: it changes from play to play.
    bool isRandomWaveWithSeed = true;
};

}  // namespace Project
