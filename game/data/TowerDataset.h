/*
 * Holds the tower asset in memory as one vector per unit family, with a constexpr table of field
 * names and member pointers beside it. Code can loop over TowerUnitLists and reach a list with
 * dataset.*member instead of naming twelve fields. The supporters and the blocked kinds have other
 * element types, so they stay out of that table and need their own handling.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/SuppporterInfo.h"
#include "game/data/TowerInfo.h"
#include "game/data/TowerKind.h"

namespace Project {

// The asset "Data/TowerDataset": one list per unit family, the supporters and the withdrawn kinds.
struct TowerDataset {
    static constexpr std::string_view path = "Data/TowerDataset";

    // A new family needs a field here, an entry in TowerUnitLists and a larger array size there.
    // The compiler checks the member pointer, but not that the string beside it matches.
    std::vector<TowerInfo> towers_Bomber;
    std::vector<TowerInfo> towers_Cannon;
    std::vector<TowerInfo> towers_Dancer;
    std::vector<TowerInfo> towers_Freezer;
    std::vector<TowerInfo> towers_Gluer;
    std::vector<TowerInfo> towers_Hammerer;
    std::vector<TowerInfo> towers_MachineGun;
    std::vector<TowerInfo> towers_Magician;
    std::vector<TowerInfo> towers_Mortar;
    std::vector<TowerInfo> towers_Sniper;
    std::vector<TowerInfo> towers_Sprinker;
    std::vector<TowerInfo> towers_Warrior;
    std::vector<SuppporterInfo> supporters_Farm;
    std::vector<TowerKind> blockedTowers;

    static TowerDataset Read(const DataReader::Json& json, DataReader& reader);
};

// The unit lists with their field names, in the order the registry takes them.
inline constexpr std::array<std::pair<std::string_view, std::vector<TowerInfo> TowerDataset::*>, 12>
    TowerUnitLists{{{"towers_Bomber", &TowerDataset::towers_Bomber},
                    {"towers_Cannon", &TowerDataset::towers_Cannon},
                    {"towers_Dancer", &TowerDataset::towers_Dancer},
                    {"towers_Freezer", &TowerDataset::towers_Freezer},
                    {"towers_Gluer", &TowerDataset::towers_Gluer},
                    {"towers_Hammerer", &TowerDataset::towers_Hammerer},
                    {"towers_MachineGun", &TowerDataset::towers_MachineGun},
                    {"towers_Magician", &TowerDataset::towers_Magician},
                    {"towers_Mortar", &TowerDataset::towers_Mortar},
                    {"towers_Sniper", &TowerDataset::towers_Sniper},
                    {"towers_Sprinker", &TowerDataset::towers_Sprinker},
                    {"towers_Warrior", &TowerDataset::towers_Warrior}}};

}  // namespace Project
