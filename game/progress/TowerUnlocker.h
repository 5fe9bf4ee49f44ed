#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/TowerAvailabilityData.h"
#include "game/data/TowerKind.h"
#include "game/data/TowerStockData.h"

namespace Project {

// Which basic unit kinds the player has unlocked by winning stages.
class TowerUnlocker {
public:
    // Kind and the number of stage records it needs, in the order every list follows.
    using Table = std::vector<std::pair<TowerKind, int>>;
    // The back-door flag of the running battle's context, none when no battle runs.
    using RunningBackDoor = std::function<std::optional<bool>()>;

    static const Table tierOneTowerKinds;
    // Back-door stages offer every kind from the start.
    static const Table tierOneTowerKindsUnlocked;

    // Every kind of the table with no limit on the number placed.
    static std::vector<TowerStockData> GetAllTierOneTowers();
    static std::vector<TowerStockData> GetAllTowersUnlocked();

    // A running battle's back-door flag replaces the argument. Blocked kinds are left out.
    static std::vector<TowerAvailabilityData> GetAvailabilities(bool backdoor);
    // Every hero unit, unlocked.
    static std::vector<TowerAvailabilityData> GetHeroes();

    // The battle registers this when it starts; an empty function means no battle.
    static void SetRunningBackDoor(RunningBackDoor provider);
};

}  // namespace Project
