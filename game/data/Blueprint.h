#pragma once

namespace Project {

// The seed of a generated run of waves.
struct Blueprint {
    Blueprint(int seed, int firstWave, int waves, float adjust = 1.0f)
        : adjustment(adjust), randomSeed(seed), start(firstWave), totalWaves(waves) {}

    float adjustment = 1.0f;
    int randomSeed = 0;
    int start = 0;
    int totalWaves = 0;
};

}  // namespace Project
