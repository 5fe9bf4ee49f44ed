/*
 * Computes coin rewards and picks the multipliers of a difficulty from the constants in the
 * header.
 */
#include "game/data/GameDefinitons.h"

#include <cmath>

namespace Project {

const ModeStatusMultiplier& GameDefinitons::GetModeStatusMultiplier(int difficulty) {
    switch (difficulty) {
        case 1:
            return HardModeMultiplier;
        case 2:
            return ExtremeModeMultiplier;
        case -1:
            return TutorialModeMultiplier;
        default:
            return NormalModeMultiplier;
    }
}

int GameDefinitons::KillReward(float bounty) {
    // The cast drops the fraction: a bounty of 10 gives about 12.6, so 12 coins.
    return static_cast<int>(bountyMultiplier * std::pow(bounty, bountyExponent));
}

int GameDefinitons::WaveReward(int coins) {
    // Only the share is cut, before the income is added: 255 coins give 25 + 100 = 125.
    return static_cast<int>(static_cast<float>(coins) * waveBonusRate) + waveIncome;
}

}  // namespace Project
