/*
 * Works out which tower kinds can be offered and how far the locked ones are from unlocking.
 * GetAvailabilities picks one of two tables by the back-door flag, then sets each kind's
 * requirement against the number of saved stage records. The unlimited stock lists come from the
 * same tables, while heroes come from the master data and need no records. A running battle can
 * supply the flag through a provider held in static storage.
 */
#include "game/progress/TowerUnlocker.h"

#include <algorithm>

#include "game/data/Master.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"

namespace Project {
namespace {

// A local static is built on first use, so the provider can be set whatever the order in which
// other statics start up.
TowerUnlocker::RunningBackDoor& RunningBattle() {
    static TowerUnlocker::RunningBackDoor provider;
    return provider;
}

std::vector<TowerStockData> Unlimited(const TowerUnlocker::Table& table) {
    std::vector<TowerStockData> stock;
    for (const auto& [kind, needed] : table) {
        stock.emplace_back(kind, -1);
    }
    return stock;
}

TowerAvailabilityData Unlocked(TowerKind kind) {
    return {kind, true, 1.0f, 0};
}

}  // namespace

const TowerUnlocker::Table TowerUnlocker::tierOneTowerKinds = {
    {TowerKind::Warrior, 0},     {TowerKind::Cannon, 0},   {TowerKind::Hammerer, 1},
    {TowerKind::Sniper, 2},      {TowerKind::Farm, 3},     {TowerKind::Sprinkler, 3},
    {TowerKind::Gluer, 4},       {TowerKind::Freezer, 5},  {TowerKind::Mortar, 5},
    {TowerKind::Bomber, 6},      {TowerKind::Magician, 7}, {TowerKind::MachineGun, 8},
    {TowerKind::HyperCannon, 9}, {TowerKind::Dancer, 5},
};

// Holds the same kinds as the table above but with Sniper and Mortar in exchanged places, so lists
// made from the two differ in order.
const TowerUnlocker::Table TowerUnlocker::tierOneTowerKindsUnlocked = {
    {TowerKind::Warrior, 0},     {TowerKind::Cannon, 0},   {TowerKind::Hammerer, 0},
    {TowerKind::Mortar, 0},      {TowerKind::Farm, 0},     {TowerKind::Sprinkler, 0},
    {TowerKind::Gluer, 0},       {TowerKind::Freezer, 0},  {TowerKind::Sniper, 0},
    {TowerKind::Bomber, 0},      {TowerKind::Magician, 0}, {TowerKind::MachineGun, 0},
    {TowerKind::HyperCannon, 0}, {TowerKind::Dancer, 0},
};

std::vector<TowerStockData> TowerUnlocker::GetAllTierOneTowers() {
    return Unlimited(tierOneTowerKinds);
}

std::vector<TowerStockData> TowerUnlocker::GetAllTowersUnlocked() {
    return Unlimited(tierOneTowerKindsUnlocked);
}

std::vector<TowerAvailabilityData> TowerUnlocker::GetAvailabilities(bool backdoor) {
    // Calling an empty std::function throws, hence the test. A provider that returns no value
    // leaves the argument as it is.
    if (RunningBattle()) {
        backdoor = RunningBattle()().value_or(backdoor);
    }
    const Table& table = backdoor ? tierOneTowerKindsUnlocked : tierOneTowerKinds;
    // A stage won at two difficulties has two records and counts twice here.
    const int cleared = static_cast<int>(DataManager<LocalData>::Data().stageRecords.size());
    const bool unlockAll = DataManager<DebugData>::Data().unlockAllTowers;
    std::vector<TowerAvailabilityData> availabilities;
    for (const auto& [kind, needed] : table) {
        if (Master::IsBlockedTower(kind)) {
            continue;
        }
        // Handling a need of 0 here also keeps the division below from dividing by zero.
        if (unlockAll || needed == 0) {
            availabilities.push_back(Unlocked(kind));
            continue;
        }
        // With 3 records, Gluer (needs 4) gets a rate of 0.75 with 1 remaining, while Hammerer
        // (needs 1) is capped at 1.0 with 0 remaining.
        const float rate = std::min(static_cast<float>(cleared) / static_cast<float>(needed), 1.0f);
        availabilities.push_back({kind, rate >= 1.0f, rate, std::max(needed - cleared, 0)});
    }
    return availabilities;
}

std::vector<TowerAvailabilityData> TowerUnlocker::GetHeroes() {
    std::vector<TowerAvailabilityData> heroes;
    for (const ITowerMaster* master : Master::GetTowerMasters()) {
        if (master->hero) {
            heroes.push_back(Unlocked(master->kind));
        }
    }
    return heroes;
}

void TowerUnlocker::SetRunningBackDoor(RunningBackDoor provider) {
    RunningBattle() = std::move(provider);
}

}  // namespace Project
