#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/EnemyDataset.h"
#include "game/data/EnemyKind.h"
#include "game/data/EnemyMaster.h"
#include "game/data/ITowerMaster.h"
#include "game/data/SupporterMaster.h"
#include "game/data/TowerDataset.h"
#include "game/data/TowerKind.h"
#include "game/data/TowerMaster.h"

namespace Project {

// The registry of master records, loaded once from the data assets and shared read-only.
// A malformed asset throws Engine::Error naming the asset, the record and the field.
class Master {
public:
    // Appends the records of "Data/TowerDataset" (a second load leaves duplicates; lookups find the
    // first). A missing asset changes nothing.
    static void LoadTowerMasterDataset();
    static std::shared_ptr<const TowerDataset> TowerData();

    // Throws Engine::Error "Can't find master data: <kind>" when the kind has no unit record.
    static const TowerMaster& GetTowerMaster(TowerKind towerKind);
    // Unit records, then supporter records.
    static std::vector<const ITowerMaster*> GetTowerMasters();
    // Units and supporters alike; throws like GetTowerMaster.
    static const ITowerMaster& GetITowerMaster(TowerKind towerKind);
    // Follows predecessors back to the base kind; throws Engine::Error when the path loops.
    static TowerKind GetRootTower(TowerKind towerKind);
    // Withdrawn kinds are neither offered, counted for unlocking, nor built.
    static bool IsBlockedTower(TowerKind towerKind);

    // Replaces both enemy lists by those of "Data/EnemyDataset"; a missing asset leaves them empty.
    static void LoadEnemyMasterDataset();
    static std::shared_ptr<const EnemyDataset> EnemyData();
    // The doll list when GameDefinitons::doll is on, else the normal list; loads when that is empty.
    static const std::vector<std::shared_ptr<const EnemyMaster>>& GetEnemyMasters();
    // Null when the kind has no record.
    static std::shared_ptr<const EnemyMaster> GetEnemyMaster(EnemyKind enemyKind);
    // Records known by default or whose kind name is among the kinds the player has records of.
    static std::vector<std::shared_ptr<const EnemyMaster>> GetKnownEnemyMasters(
        const std::vector<std::string>& recordedEnemyKinds);

    // Forgets every record and asset; records already handed out by reference become invalid.
    static void Clear();
};

}  // namespace Project
