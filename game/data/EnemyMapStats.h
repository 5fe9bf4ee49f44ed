#pragma once

#include <map>

#include "game/data/DebuffKind.h"

namespace Project {

// The numbers of a spawned enemy that map status effects change.
struct EnemyMapStats {
    float maxHealth = 0.0f;
    float maxSpeed = 0.0f;
    // How strongly each ailment acts on the enemy; an ailment not listed acts at 1.
    std::map<DebuffKind, float> ailmentFactors;
};

}  // namespace Project
