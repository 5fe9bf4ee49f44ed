#pragma once

#include <memory>

#include "game/stages/IBattle.h"
#include "game/stages/IWaveData.h"

namespace Project {

// The developer balance test: endless coins and lives on the "lab" terrain.
class BalanceLab {
public:
    static std::shared_ptr<IBattle> CreateInfinityStage(const WaveList& waves);
    static std::shared_ptr<IBattle> StartLab();
};

}  // namespace Project
