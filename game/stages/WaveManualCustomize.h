#pragma once

#include <vector>

#include "game/stages/WaveInfo.h"

namespace Project {

// A stage's hand-made wave list; by convention its last ten entries are the extreme-only waves.
struct WaveManualCustomize {
    static constexpr int extremeOnlyWaves = 10;

    std::vector<WaveInfo> waves;
};

}  // namespace Project
