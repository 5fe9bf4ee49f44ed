#pragma once

namespace Project {

// Enemy multipliers of one difficulty.
struct ModeStatusMultiplier {
    float EnemyLifeMultiplier = 1.0f;
    float EnemySpeedMultiplier = 1.0f;
    float EnemyBountyMultiplier = 1.0f;
};

}  // namespace Project
