/*
 * Maps any level from 0 up to an entry of the exercise list and titles it with the requested
 * level. Negative levels throw.
 */
#include "game/stages/ExserciseGenerator.h"

#include <string>

#include "engine/core/Error.h"

namespace Project {

std::shared_ptr<GameContext> ExserciseGenerator::GetExercise(int level) {
    auto& exercises = GameContext::exercises();
    const int length = static_cast<int>(exercises.size());
    if (level < 0) {
        throw Engine::Error("No exercise " + std::to_string(level));
    }
    int index = level;
    int laps = 0;
    int extraCoins = 0;
    int start = 5;
    // With twelve exercises, level 23 goes to 13 and then 3: two laps, 1000 extra coins and a
    // start of 9. Levels 0 to 11 skip the loop and keep their own waves and stock.
    while (index >= length) {
        index -= 10;
        extraCoins += 500;
        start += 2;
        ++laps;
    }
    auto& entry = exercises[static_cast<size_t>(index)];
    entry->title = "Exercise " + std::to_string(level);
    if (laps > 0) {
        // On a repeated lap the hand-written waves give way to the blueprint set below.
        entry->waves.reset();
        entry->ads = true;
        entry->money += extraCoins;
        entry->blueprint = Blueprint(level, start, 1, 1.0f);
        entry->availableTowers = {{TowerKind::Cannon, 1},  {TowerKind::Gluer, 1},
                                  {TowerKind::Warrior, 1}, {TowerKind::Hammerer, 1},
                                  {TowerKind::Sniper, 1},  {TowerKind::Sprinkler, 1}};
    }
    return entry;
}

}  // namespace Project
