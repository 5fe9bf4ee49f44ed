#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The whether a map status effect helps or hinders. Numbers and names are stored in data and saved records.
enum class StatusEffectType : std::int32_t {
    Buff = 0,
    Debuff = 1,
};

template <>
struct EnumMembers<StatusEffectType> {
    static constexpr std::string_view type = "StatusEffectType";
    static constexpr std::array<EnumMember<StatusEffectType>, 2> list{{
        EnumMember<StatusEffectType>{StatusEffectType::Buff, "Buff"},
        EnumMember<StatusEffectType>{StatusEffectType::Debuff, "Debuff"},
    }};
};

}  // namespace Project
