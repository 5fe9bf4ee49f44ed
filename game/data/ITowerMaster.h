#pragma once

#include <string>
#include <vector>

#include "game/data/TowerKind.h"

namespace Project {

// What every deployable's master record has: unit lists, upgrade buttons and the upgrade path
// need nothing more.
class ITowerMaster {
public:
    virtual ~ITowerMaster() = default;

    bool hero = false;
    TowerKind kind = TowerKind::Warrior;
    TowerKind appearance = TowerKind::Warrior;
    std::string name;
    std::string description;
    int cost = 0;
    std::vector<TowerKind> successors;

    // Coins a deployed unit of this kind is worth with these perks taken.
    virtual int ValueWith(const std::vector<int>& perkIDs) const = 0;
    // Selling pays 70 % of the value, rounded down.
    int SellPriceWith(const std::vector<int>& perkIDs) const { return ValueWith(perkIDs) * 7 / 10; }
};

}  // namespace Project
