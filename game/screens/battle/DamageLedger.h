#pragma once

#include <map>

#include "engine/reactive/Disposable.h"

namespace Project {

class GameView;
struct DeployableData;

// The damage each unit has dealt in this battle. A unit's own count starts again at every wave's end,
// so the ledger reads the counts every frame of a wave and banks them when the wave is over. The
// record travels with the unit's data through its upgrades.
class DamageLedger {
public:
    explicit DamageLedger(GameView& battle);

    float InWave(const DeployableData& unit) const;
    float InAll(const DeployableData& unit) const;

private:
    void Sample();
    void Bank();

    GameView& battle;
    std::map<const DeployableData*, float> banked;
    std::map<const DeployableData*, float> wave;
    Engine::Disposable ticks;
    Engine::Disposable states;
};

}  // namespace Project
