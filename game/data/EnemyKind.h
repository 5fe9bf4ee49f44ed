/*
 * Gives each enemy kind a fixed number and a text name, and lets the templates of EnumText.h
 * convert between them. Those templates know nothing of the enumerators themselves: they walk the
 * EnumMembers list from the front and stop at the first match. The enumeration and the list must
 * therefore be changed together. The kind is also the key by which EnemyInfo, the status effects
 * and KillCounts refer to an enemy.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// Every enemy kind. Numbers and names are stored in data and saved records.
enum class EnemyKind : std::int32_t {
    // Doubles as the initial value of kind and reborn in EnemyInfo and EnemyMaster. It is a listed
    // member like the others, so both "None" and "0" parse successfully to it.
    None = 0,
    Zenkel = 1,
    ZenkelElite = 2,
    // The numbers simply count up and are not bits: 3 is this kind, not Zenkel combined with
    // ZenkelElite.
    ZenkelSpeed = 3,
    ZenkelFrag = 4,
    ZenkelCamo = 5,
    ZenkelGiant = 6,
    ZenkelMetal = 7,
    ZenkelBlack = 8,
    ZenkelFragGiant = 9,
    Fries = 10,
    Egg = 11,
    EggElite = 12,
    EggMetal = 13,
    EggBlack = 14,
    Mochi = 15,
    MochiElite = 16,
    MochiKing = 17,
    MilkShake = 18,
    MilkShakeElite = 19,
    MilkShakeCamo = 20,
    Dish = 21,
    DishElite = 22,
    DishMetal = 23,
    DishBlack = 24,
    PiggyBank = 25,
    Airship = 26,
    Doll = 27,
    DollLarge = 28,
    DollElite1 = 29,
    DollElite2 = 30,
    DollSpeed = 31,
    DollFrag = 32,
    DollCamo = 33,
    DollMetal = 34,
    DollBlack = 35,
    BossZenkel = 36,
    BossMilkShake = 37,
    // The next free number is 39. Inserting a kind further up and shifting the rest would make
    // numbers already stored point to different enemies.
    BossMochi = 38,
};

// Having this specialisation is what makes EnemyKind satisfy the TextEnum concept, without which
// EnumToString and EnumParse would not accept it.
template <>
struct EnumMembers<EnemyKind> {
    static constexpr std::string_view type = "EnemyKind";
    // The size is 39 because the numbers run from 0 to 38. A kind missing here would still compile
    // as an enumerator, but EnumToString would write it as digits and EnumParse would reject both
    // its name and its number. Raising the size without adding an entry leaves a nameless extra
    // element with the value None.
    static constexpr std::array<EnumMember<EnemyKind>, 39> list{{
        EnumMember<EnemyKind>{EnemyKind::None, "None"},
        EnumMember<EnemyKind>{EnemyKind::Zenkel, "Zenkel"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelElite, "ZenkelElite"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelSpeed, "ZenkelSpeed"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelFrag, "ZenkelFrag"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelCamo, "ZenkelCamo"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelGiant, "ZenkelGiant"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelMetal, "ZenkelMetal"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelBlack, "ZenkelBlack"},
        EnumMember<EnemyKind>{EnemyKind::ZenkelFragGiant, "ZenkelFragGiant"},
        EnumMember<EnemyKind>{EnemyKind::Fries, "Fries"},
        EnumMember<EnemyKind>{EnemyKind::Egg, "Egg"},
        EnumMember<EnemyKind>{EnemyKind::EggElite, "EggElite"},
        EnumMember<EnemyKind>{EnemyKind::EggMetal, "EggMetal"},
        EnumMember<EnemyKind>{EnemyKind::EggBlack, "EggBlack"},
        EnumMember<EnemyKind>{EnemyKind::Mochi, "Mochi"},
        EnumMember<EnemyKind>{EnemyKind::MochiElite, "MochiElite"},
        EnumMember<EnemyKind>{EnemyKind::MochiKing, "MochiKing"},
        EnumMember<EnemyKind>{EnemyKind::MilkShake, "MilkShake"},
        EnumMember<EnemyKind>{EnemyKind::MilkShakeElite, "MilkShakeElite"},
        EnumMember<EnemyKind>{EnemyKind::MilkShakeCamo, "MilkShakeCamo"},
        EnumMember<EnemyKind>{EnemyKind::Dish, "Dish"},
        EnumMember<EnemyKind>{EnemyKind::DishElite, "DishElite"},
        EnumMember<EnemyKind>{EnemyKind::DishMetal, "DishMetal"},
        EnumMember<EnemyKind>{EnemyKind::DishBlack, "DishBlack"},
        EnumMember<EnemyKind>{EnemyKind::PiggyBank, "PiggyBank"},
        EnumMember<EnemyKind>{EnemyKind::Airship, "Airship"},
        EnumMember<EnemyKind>{EnemyKind::Doll, "Doll"},
        EnumMember<EnemyKind>{EnemyKind::DollLarge, "DollLarge"},
        EnumMember<EnemyKind>{EnemyKind::DollElite1, "DollElite1"},
        EnumMember<EnemyKind>{EnemyKind::DollElite2, "DollElite2"},
        EnumMember<EnemyKind>{EnemyKind::DollSpeed, "DollSpeed"},
        EnumMember<EnemyKind>{EnemyKind::DollFrag, "DollFrag"},
        EnumMember<EnemyKind>{EnemyKind::DollCamo, "DollCamo"},
        EnumMember<EnemyKind>{EnemyKind::DollMetal, "DollMetal"},
        EnumMember<EnemyKind>{EnemyKind::DollBlack, "DollBlack"},
        EnumMember<EnemyKind>{EnemyKind::BossZenkel, "BossZenkel"},
        EnumMember<EnemyKind>{EnemyKind::BossMilkShake, "BossMilkShake"},
        EnumMember<EnemyKind>{EnemyKind::BossMochi, "BossMochi"},
    }};
};

}  // namespace Project
