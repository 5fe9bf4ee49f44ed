#pragma once

#include <memory>

#include "game/stages/GameContext.h"

namespace Project {

// Prepares a catalogue stage chosen on the world map or in the stage list.
class ChallengeContextBuilder {
public:
    // Locks the kinds not unlocked yet and records a win; returns the same context.
    static std::shared_ptr<GameContext> Build(int stageIndex, std::shared_ptr<GameContext> gameContext);
};

}  // namespace Project
