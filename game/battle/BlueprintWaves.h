#pragma once

#include "game/data/Blueprint.h"
#include "game/stages/IWaveData.h"

namespace Project {

// Waves for a stage that has a blueprint but neither waves nor stage data (the built-in experiment):
// waves `start` to `start + totalWaves - 1` of the smallest shared wave structure that has them, with
// the enemies of the catalogue's first stage, drawn with the blueprint's seed.
class BlueprintWaves {
public:
    // Throws Engine::Error when the catalogue is empty or the blueprint asks for no waves.
    static WaveList Make(const Blueprint& blueprint);
};

}  // namespace Project
