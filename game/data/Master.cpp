/*
 * Turns the tower and enemy assets into master records and keeps them in one static registry that
 * the lookups scan in list order. Tower lookups do not load anything, so LoadTowerMasterDataset
 * has to run first, while the enemy lookups load on demand through GetEnemyMasters. A failed
 * search for a tower throws, but one for an enemy gives null. Tower records are handed out as
 * borrowed pointers and references, enemy records as shared pointers that stay valid after Clear.
 */
#include "game/data/Master.h"

#include <algorithm>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDefinitons.h"

namespace Project {
namespace {

struct Registry {
    // Null until a tower asset has loaded; a later load that finds no asset keeps the earlier one.
    std::shared_ptr<const TowerDataset> towerData;
    std::shared_ptr<const EnemyDataset> enemyData;
    // Records are held by pointer so references stay valid while the lists grow.
    std::vector<std::shared_ptr<const TowerMaster>> towerMasters;
    std::vector<std::shared_ptr<const SupporterMaster>> supporterMasters;
    std::vector<std::shared_ptr<const EnemyMaster>> enemyMasters;
    // Filled together with enemyMasters from a second list of the same asset.
    std::vector<std::shared_ptr<const EnemyMaster>> dollMasters;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Dataset must offer a static path and a static Read. When Read throws, the exception leaves
// before the caller has stored anything, so the registry stays as it was.
template <typename Dataset>
std::shared_ptr<const Dataset> LoadAsset() {
    auto json = Engine::Resources::LoadJson(Dataset::path);
    if (!json) {
        Engine::Log::Warning("Data asset not found: " + std::string(Dataset::path));
        return nullptr;
    }
    DataReader reader{std::string(Dataset::path)};
    return std::make_shared<const Dataset>(Dataset::Read(*json, reader));
}

// Being noreturn lets the lookups that return a reference end with this call instead of a return
// statement.
[[noreturn]] void MissingRecord(TowerKind towerKind) {
    throw Engine::Error("Can't find master data: " + EnumToString(towerKind));
}

std::vector<std::shared_ptr<const EnemyMaster>> Convert(const std::vector<EnemyInfo>& infos,
                                                        bool normalList) {
    std::vector<std::shared_ptr<const EnemyMaster>> masters;
    for (const EnemyInfo& info : infos) {
        masters.push_back(std::make_shared<const EnemyMaster>(info, normalList));
    }
    return masters;
}

}  // namespace

void Master::LoadTowerMasterDataset() {
    auto dataset = LoadAsset<TowerDataset>();
    if (!dataset) {
        return;
    }
    Registry& state = State();
    state.towerData = dataset;
    // Each entry pairs a field name with a member pointer into TowerDataset; only the pointer is
    // used here. The order of the entries decides which record is found first when a kind occurs
    // twice.
    for (auto [field, list] : TowerUnitLists) {
        for (const TowerInfo& info : (*dataset).*list) {
            state.towerMasters.push_back(std::make_shared<const TowerMaster>(info));
        }
    }
    for (const SuppporterInfo& info : dataset->supporters_Farm) {
        state.supporterMasters.push_back(std::make_shared<const SupporterMaster>(info));
    }
}

std::shared_ptr<const TowerDataset> Master::TowerData() {
    return State().towerData;
}

// Scans the unit records alone, so a kind listed only among the supporters throws here though
// GetITowerMaster finds it.
const TowerMaster& Master::GetTowerMaster(TowerKind towerKind) {
    for (const auto& master : State().towerMasters) {
        if (master->kind == towerKind) {
            return *master;
        }
    }
    MissingRecord(towerKind);
}

// The vector is new on each call, but its pointers are borrowed from the registry and must not be
// kept past Clear.
std::vector<const ITowerMaster*> Master::GetTowerMasters() {
    std::vector<const ITowerMaster*> masters;
    for (const auto& master : State().towerMasters) {
        masters.push_back(master.get());
    }
    for (const auto& master : State().supporterMasters) {
        masters.push_back(master.get());
    }
    return masters;
}

const ITowerMaster& Master::GetITowerMaster(TowerKind towerKind) {
    for (const ITowerMaster* master : GetTowerMasters()) {
        if (master->kind == towerKind) {
            return *master;
        }
    }
    MissingRecord(towerKind);
}

// Walks the successor lists backwards. If A lists B and B lists C, then C leads to B, B to A, and
// A is returned because nobody lists it. A kind without any predecessor, even one without a
// record, is its own root. Where several records list the same successor, the first in list order
// is followed.
TowerKind Master::GetRootTower(TowerKind towerKind) {
    std::vector<const ITowerMaster*> masters = GetTowerMasters();
    std::set<TowerKind> visited{towerKind};
    TowerKind current = towerKind;
    while (true) {
        auto predecessor = std::find_if(masters.begin(), masters.end(), [&](const ITowerMaster* master) {
            return std::find(master->successors.begin(), master->successors.end(), current) !=
                   master->successors.end();
        });
        if (predecessor == masters.end()) {
            return current;
        }
        current = (*predecessor)->kind;
        // insert reports false for a kind already passed. The start is in the set from the
        // beginning, so A to B to A throws on reaching A again instead of running forever.
        if (!visited.insert(current).second) {
            throw Engine::Error("Upgrade path loops back to: " + EnumToString(current));
        }
    }
}

bool Master::IsBlockedTower(TowerKind towerKind) {
    const auto& dataset = State().towerData;
    // Until a tower dataset is loaded, no kind counts as blocked.
    return dataset && std::find(dataset->blockedTowers.begin(), dataset->blockedTowers.end(), towerKind) !=
                          dataset->blockedTowers.end();
}

void Master::LoadEnemyMasterDataset() {
    Registry& state = State();
    state.enemyData = LoadAsset<EnemyDataset>();
    // Cleared before the check, so that records of an earlier load do not remain when the asset is
    // now missing.
    state.enemyMasters.clear();
    state.dollMasters.clear();
    if (state.enemyData) {
        state.enemyMasters = Convert(state.enemyData->enemies_EnemyMaster, true);
        state.dollMasters = Convert(state.enemyData->enemies_DollMaster, false);
    }
}

std::shared_ptr<const EnemyDataset> Master::EnemyData() {
    return State().enemyData;
}

// The reference is to the registry's own list, so a later load or Clear changes it under the
// caller; copy the shared pointers to keep records.
const std::vector<std::shared_ptr<const EnemyMaster>>& Master::GetEnemyMasters() {
    Registry& state = State();
    // The normal list is tested even when the doll list is wanted, since one load fills both.
    // While it stays empty, each call loads again.
    if (state.enemyMasters.empty()) {
        LoadEnemyMasterDataset();
    }
    return GameDefinitons::doll ? state.dollMasters : state.enemyMasters;
}

std::shared_ptr<const EnemyMaster> Master::GetEnemyMaster(EnemyKind enemyKind) {
    for (const auto& master : GetEnemyMasters()) {
        if (master->kind == enemyKind) {
            return master;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const EnemyMaster>> Master::GetKnownEnemyMasters(
    const std::vector<std::string>& recordedEnemyKinds) {
    std::set<std::string, std::less<>> recorded(recordedEnemyKinds.begin(), recordedEnemyKinds.end());
    std::vector<std::shared_ptr<const EnemyMaster>> known;
    // The result keeps the order of the active list, not that of the recorded names; a recorded
    // name without a record there is ignored.
    for (const auto& master : GetEnemyMasters()) {
        if (master->knownByDefault || recorded.contains(EnumToString(master->kind))) {
            known.push_back(master);
        }
    }
    return known;
}

void Master::Clear() {
    State() = Registry{};
}

}  // namespace Project
