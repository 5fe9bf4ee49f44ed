#pragma once

#include <cstddef>
#include <optional>

#include "game/data/WaveKind.h"
#include "game/stages/GameContext.h"
#include "game/stages/WaveStructure.h"

namespace Project {

// How much stronger the enemies of a wave are, and the kind of that wave, from the stage's wave
// setting. `structure` is the stage's shared wave structure, none for hand-made waves.
class WaveGrowth {
public:
    // `waveEntries`: groups and separators of the wave list being played.
    WaveGrowth(const GameContext& context, std::optional<WaveStructure> structure, size_t waveEntries);

    // Loads the structure the context's stage names (none for hand-made waves or no stage).
    static WaveGrowth For(const GameContext& context, size_t waveEntries);

    // The kind of wave `waveIndex` (0-based); Normal past every list and without stage data.
    WaveKind KindOf(int waveIndex) const;
    // The factors for enemies of the wave after `wavesFinished` finished waves.
    float Health(int wavesFinished) const;
    float Speed(int wavesFinished) const;

private:
    struct Factors {
        float health = 1.0f;
        float speed = 1.0f;
    };
    Factors Of(int w) const;
    Factors Structured(WaveKind kind, int w) const;

    const GameContext& context;
    std::optional<WaveStructure> structure;
    float entries;
};

}  // namespace Project
