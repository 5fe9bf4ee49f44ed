#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The how a unit finds its target. Numbers and names are stored in data and saved records.
enum class TargetMethod : std::int32_t {
    Find = 0,
    Random = 1,
    FixedPosition = 2,
    FixedDirection = 3,
};

template <>
struct EnumMembers<TargetMethod> {
    static constexpr std::string_view type = "TargetMethod";
    static constexpr std::array<EnumMember<TargetMethod>, 4> list{{
        EnumMember<TargetMethod>{TargetMethod::Find, "Find"},
        EnumMember<TargetMethod>{TargetMethod::Random, "Random"},
        EnumMember<TargetMethod>{TargetMethod::FixedPosition, "FixedPosition"},
        EnumMember<TargetMethod>{TargetMethod::FixedDirection, "FixedDirection"},
    }};
};

}  // namespace Project
