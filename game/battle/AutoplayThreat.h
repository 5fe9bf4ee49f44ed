#pragma once

#include <map>

#include "game/data/EnemyKind.h"
#include "game/data/TowerKind.h"
#include "game/stages/IWaveData.h"

namespace Project {

class EnemyMaster;

// What the next waves bring, as the bot reads it off the wave list a player is shown: each enemy
// kind's share of the life to break (children of splitting kinds counted), and how much of a unit's
// damage lands on it.
class AutoplayThreat {
public:
    // Reads waves `first` to `first + count - 1` (counted from 0); the nearer a wave, the more it
    // weighs.
    void Read(const WaveList& waves, int first, int count);
    // Life shares by enemy kind; they add up to 1 (empty when nothing comes).
    const std::map<EnemyKind, float>& Shares() const { return shares; }
    // The share of camouflaged enemies a unit must see to hit.
    float Camouflaged() const;

    // The part of a unit's damage that lands on `enemy`: its material's tolerance or weakness for the
    // unit's attack; 0 when the unit cannot see it (camouflage) or may not attack it (flying).
    static float Effect(TowerKind unit, const EnemyMaster& enemy);
    // Effect weighed by the shares, each kind's effect scaled by `scarcity` of it (1 where absent).
    float WeighedEffect(TowerKind unit, const std::map<EnemyKind, float>& scarcity) const;

private:
    std::map<EnemyKind, float> shares;
};

}  // namespace Project
