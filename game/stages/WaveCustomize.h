#pragma once

#include <string>

#include "game/data/WaveKind.h"

namespace Project {

// One wave of a shared wave structure.
struct WaveCustomize {
    std::string waveID;
    WaveKind waveKind = WaveKind::Normal;
    int amount = 0;
    // Spawn intervals are divided by it.
    float multiplyInterval = 1.0f;
};

}  // namespace Project
