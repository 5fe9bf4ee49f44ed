#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/EnemyMaster.h"
#include "game/data/ITowerMaster.h"
#include "game/data/TowerMaster.h"

namespace Project {

// What the dictionaries teach about counters, worked out from the master data: which damage an
// enemy shrugs off and which hurts it most, which unit families can reach it, and what a unit is
// good against.
class DictionaryCounters {
public:
    // The families (by their base unit's name) that can reach a camouflaged or a flying enemy.
    static std::vector<std::string> FamiliesSeeingCamo();
    static std::vector<std::string> FamiliesReaching(const EnemyMaster& enemy);

    // Lines for an enemy's page: tolerances, weaknesses, who can reach it.
    static std::string EnemyCounters(const EnemyMaster& enemy);
    // Lines for a unit's page. `knownEnemies` are the enemies the player may be told about.
    static std::string TowerCounters(const TowerMaster& tower,
                                     const std::vector<std::shared_ptr<const EnemyMaster>>& knownEnemies);
    // A unit or a supporter: what it is good for.
    static std::string Counters(const ITowerMaster& master);
    // The enemies the saved records say the player has met, and those known by default.
    static std::vector<std::shared_ptr<const EnemyMaster>> KnownEnemies();
};

}  // namespace Project
