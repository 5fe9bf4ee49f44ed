/*
 * Draws the random numbers that decide outcomes, taking them from the current battle while one is
 * live and from the engine's general source otherwise.
 */
#include "game/battle/OutcomeRandom.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/battle/GameView.h"

namespace Project {

float OutcomeRandom::Value() {
    GameView* battle = GameView::Instance();
    return battle && !battle->disposed() ? battle->OutcomeValue() : Engine::Random::value();
}

float OutcomeRandom::Range(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    return min + (max - min) * Value();
}

int OutcomeRandom::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The upper bound is exclusive. Range(0, 3) with a draw of 0.5 gives 1, and a draw of 1 gives
    // 3, cut to 2.
    const int span = max - min;
    // Value() may be exactly 1; that draw belongs to the last slot.
    return min + std::min(static_cast<int>(Value() * static_cast<float>(span)), span - 1);
}

}  // namespace Project
