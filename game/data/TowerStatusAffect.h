#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The unit attribute changed by a map status effect. Numbers and names are stored in data and saved records.
enum class TowerStatusAffect : std::int32_t {
    Damage = 0,
    AttackSpeed = 1,
    EffectEnhance = 2,
};

template <>
struct EnumMembers<TowerStatusAffect> {
    static constexpr std::string_view type = "TowerStatusAffect";
    static constexpr std::array<EnumMember<TowerStatusAffect>, 3> list{{
        EnumMember<TowerStatusAffect>{TowerStatusAffect::Damage, "Damage"},
        EnumMember<TowerStatusAffect>{TowerStatusAffect::AttackSpeed, "AttackSpeed"},
        EnumMember<TowerStatusAffect>{TowerStatusAffect::EffectEnhance, "EffectEnhance"},
    }};
};

}  // namespace Project
