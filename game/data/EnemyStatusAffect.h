#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The enemy property changed by a map status effect. Numbers and names are stored in data and saved records.
enum class EnemyStatusAffect : std::int32_t {
    Health = 0,
    Speed = 1,
    EffectResistance = 2,
};

template <>
struct EnumMembers<EnemyStatusAffect> {
    static constexpr std::string_view type = "EnemyStatusAffect";
    static constexpr std::array<EnumMember<EnemyStatusAffect>, 3> list{{
        EnumMember<EnemyStatusAffect>{EnemyStatusAffect::Health, "Health"},
        EnumMember<EnemyStatusAffect>{EnemyStatusAffect::Speed, "Speed"},
        EnumMember<EnemyStatusAffect>{EnemyStatusAffect::EffectResistance, "EffectResistance"},
    }};
};

}  // namespace Project
