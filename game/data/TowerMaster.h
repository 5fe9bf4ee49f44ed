#pragma once

#include <vector>

#include "game/data/AttackKind.h"
#include "game/data/ITowerMaster.h"
#include "game/data/TargetMethod.h"
#include "game/data/TargetPriority.h"
#include "game/data/TowerAttributeData.h"
#include "game/data/TowerInfo.h"
#include "game/data/TowerPerkData.h"
#include "game/data/TowerSpeciality.h"

namespace Project {

// The master record of one unit kind; read-only once loaded.
class TowerMaster : public ITowerMaster {
public:
    TowerMaster() = default;
    explicit TowerMaster(const TowerInfo& info);

    bool machine = false;
    AttackKind attackKind = AttackKind::Normal;
    bool physical = true;
    TargetMethod targetMethod = TargetMethod::Find;
    TargetPriority targetPriority = TargetPriority::First;
    TowerAttributeData baseAttributes;
    Project::TowerSpeciality TowerSpeciality = Project::TowerSpeciality::Normal;
    std::vector<TowerPerkData> perks;

    // baseAttributes plus the attributes of each perk taken; an unknown id adds nothing.
    TowerAttributeData GetAttributes(const std::vector<int>& perkIDs) const;
    // The first perk with this id, or null.
    const TowerPerkData* FindPerk(int perkID) const;
    // Before any perk: those available by default; after: the next perks of the last one taken.
    std::vector<const TowerPerkData*> OfferedPerks(const std::vector<int>& takenPerkIDs) const;
    // Some offered perk costs no more than the coins held.
    bool CanTakePerk(const std::vector<int>& takenPerkIDs, int coins) const;
    int ValueWith(const std::vector<int>& perkIDs) const override;
};

}  // namespace Project
