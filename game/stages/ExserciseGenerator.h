#pragma once

#include <memory>

#include "game/stages/GameContext.h"

namespace Project {

// Hands out the exercises in order. The shared entry itself is returned and changed.
class ExserciseGenerator {
public:
    // Levels beyond the list wrap back by ten, with more coins and a fixed six-unit stock.
    static std::shared_ptr<GameContext> GetExercise(int level);
};

}  // namespace Project
