#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The which enemy in range a unit attacks. Numbers and names are stored in data and saved records.
enum class TargetPriority : std::int32_t {
    First = 0,
    Nearest = 1,
    Last = 2,
    Strongest = 3,
    Random = 4,
};

template <>
struct EnumMembers<TargetPriority> {
    static constexpr std::string_view type = "TargetPriority";
    static constexpr std::array<EnumMember<TargetPriority>, 5> list{{
        EnumMember<TargetPriority>{TargetPriority::First, "First"},
        EnumMember<TargetPriority>{TargetPriority::Nearest, "Nearest"},
        EnumMember<TargetPriority>{TargetPriority::Last, "Last"},
        EnumMember<TargetPriority>{TargetPriority::Strongest, "Strongest"},
        EnumMember<TargetPriority>{TargetPriority::Random, "Random"},
    }};
};

}  // namespace Project
