/*
 * Numbers the unit families and pairs each number with its name in a table, which the EnumMembers
 * specialisation makes available to generic code. A new family needs both an enumerator and a
 * table row. Because numbers and names are stored, existing ones have to stay as they are.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The the unit families. Numbers and names are stored in data and saved records.
enum class TowerBasicKind : std::int32_t {
    // The values are written out so that inserting or moving a line cannot shift the number of
    // another family.
    Warrior = 0,
    Hammerer = 1,
    Cannon = 2,
    Gluer = 3,
    Sniper = 4,
    Sprinkler = 5,
    Mortar = 6,
    HipAttacker = 7,
    Dancer = 8,
    Freezer = 9,
    Bomber = 10,
    Magician = 11,
    MachineGun = 12,
    Farm = 13,
    HeroA = 14,
    // The numbers run from 0 to 15 without a gap, so 16 is the next free one.
    HyperCannon = 15,
};

template <>
struct EnumMembers<TowerBasicKind> {
    static constexpr std::string_view type = "TowerBasicKind";
    // The size is spelled out and has to grow with the list: a seventeenth row does not compile
    // while it says 16.
    static constexpr std::array<EnumMember<TowerBasicKind>, 16> list{{
        EnumMember<TowerBasicKind>{TowerBasicKind::Warrior, "Warrior"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Hammerer, "Hammerer"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Cannon, "Cannon"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Gluer, "Gluer"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Sniper, "Sniper"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Sprinkler, "Sprinkler"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Mortar, "Mortar"},
        EnumMember<TowerBasicKind>{TowerBasicKind::HipAttacker, "HipAttacker"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Dancer, "Dancer"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Freezer, "Freezer"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Bomber, "Bomber"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Magician, "Magician"},
        EnumMember<TowerBasicKind>{TowerBasicKind::MachineGun, "MachineGun"},
        EnumMember<TowerBasicKind>{TowerBasicKind::Farm, "Farm"},
        EnumMember<TowerBasicKind>{TowerBasicKind::HeroA, "HeroA"},
        EnumMember<TowerBasicKind>{TowerBasicKind::HyperCannon, "HyperCannon"},
    }};
};

}  // namespace Project
