#pragma once

#include "game/data/ModeStatusMultiplier.h"

namespace Project {

// Game-wide constants and switches.
struct GameDefinitons {
    static constexpr float scale = 1.5f;
    static constexpr float bountyMultiplier = 2.0f;
    static constexpr float bountyExponent = 0.8f;
    static constexpr float DEFAULT_INTERVAL = 0.75f;
    static constexpr float DEFAULT_RECORD_EMENY_TRAIL_SECOND = 0.8f;
    static constexpr float waveBonusRate = 0.1f;
    static constexpr int waveIncome = 100;
    static constexpr int requiredExerciseLevel = 5;

    // Presentation and enemy-set switches: off while the game runs; tests may flip them.
    static inline bool climactic = false;
    static inline bool doll = false;

    static constexpr ModeStatusMultiplier NormalModeMultiplier{1.0f, 1.0f, 1.0f};
    static constexpr ModeStatusMultiplier HardModeMultiplier{1.5f, 1.1f, 0.95f};
    static constexpr ModeStatusMultiplier ExtremeModeMultiplier{2.0f, 1.2f, 0.9f};
    static constexpr ModeStatusMultiplier TutorialModeMultiplier{0.5f, 0.8f, 1.0f};

    // 1 hard, 2 extreme, -1 tutorial; every other value is normal.
    static const ModeStatusMultiplier& GetModeStatusMultiplier(int difficulty);
    // Whole part of bountyMultiplier x bounty ^ bountyExponent.
    static int KillReward(float bounty);
    // What the coins grow by at the end of a wave: whole part of coins x waveBonusRate, plus waveIncome.
    static int WaveReward(int coins);
};

}  // namespace Project
