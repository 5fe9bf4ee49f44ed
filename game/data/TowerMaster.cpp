/*
 * Copies an authored TowerInfo into a master record and answers questions about its perks. Callers
 * hold the taken perks as a list of ids, and FindPerk turns each id into the stored perk for the
 * sums and offers. The order of that list matters to OfferedPerks, which looks at the last id, but
 * not to ValueWith.
 */
#include "game/data/TowerMaster.h"

#include <algorithm>

namespace Project {

// Members such as kind and cost are inherited, so they are assigned in the body; an initializer
// list cannot name base members.
TowerMaster::TowerMaster(const TowerInfo& info) {
    hero = info.hero;
    machine = info.machine;
    kind = info.kind;
    appearance = info.appearance;
    name = info.name;
    description = info.description;
    cost = info.cost;
    attackKind = info.attackKind;
    physical = info.physical;
    targetMethod = info.targetMethod;
    targetPriority = info.targetPriority;
    baseAttributes = info.baseAttributes;
    TowerSpeciality = info.TowerSpeciality;
    successors = info.successors;
    perks = info.perks;
}

const TowerPerkData* TowerMaster::FindPerk(int perkID) const {
    auto found = std::find_if(perks.begin(), perks.end(),
                              [&](const TowerPerkData& perk) { return perk.perkID == perkID; });
    // The pointer refers into perks and becomes invalid when that vector is changed or this record
    // is destroyed.
    return found == perks.end() ? nullptr : &*found;
}

TowerAttributeData TowerMaster::GetAttributes(const std::vector<int>& perkIDs) const {
    TowerAttributeData attributes = baseAttributes;
    for (int perkID : perkIDs) {
        // An id listed twice is added twice, as no duplicates are removed here.
        if (const TowerPerkData* perk = FindPerk(perkID)) {
            attributes = attributes + perk->attributes;
        }
    }
    return attributes;
}

std::vector<const TowerPerkData*> TowerMaster::OfferedPerks(const std::vector<int>& takenPerkIDs) const {
    std::vector<const TowerPerkData*> offered;
    if (takenPerkIDs.empty()) {
        for (const TowerPerkData& perk : perks) {
            if (perk.availableByDefalt) {
                offered.push_back(&perk);
            }
        }
        return offered;
    }
    const TowerPerkData* last = FindPerk(takenPerkIDs.back());
    if (!last) {
        return offered;
    }
    // Ids in nextPerks that match no perk of this kind are skipped.
    for (int next : last->nextPerks) {
        if (const TowerPerkData* perk = FindPerk(next)) {
            offered.push_back(perk);
        }
    }
    return offered;
}

bool TowerMaster::CanTakePerk(const std::vector<int>& takenPerkIDs, int coins) const {
    auto offered = OfferedPerks(takenPerkIDs);
    // An empty offer gives false, whatever the coins.
    return std::any_of(offered.begin(), offered.end(),
                       [&](const TowerPerkData* perk) { return perk->cost <= coins; });
}

// With cost 100 and perks of 30 and 50 the value is 180; unknown ids add nothing.
int TowerMaster::ValueWith(const std::vector<int>& perkIDs) const {
    int value = cost;
    for (int perkID : perkIDs) {
        if (const TowerPerkData* perk = FindPerk(perkID)) {
            value += perk->cost;
        }
    }
    return value;
}

}  // namespace Project
