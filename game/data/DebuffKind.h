#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The ailments of enemies; a bit set, and 1 (not 0) means none. Numbers and names are stored in data and
// saved records.
enum class DebuffKind : std::int32_t {
    None = 1,
    Slow = 2,
    Stun = 4,
    Burning = 8,
    Poison = 16,
    Freeze = 32,
};

template <>
struct EnumMembers<DebuffKind> {
    static constexpr std::string_view type = "DebuffKind";
    static constexpr std::array<EnumMember<DebuffKind>, 6> list{{
        EnumMember<DebuffKind>{DebuffKind::None, "None"},
        EnumMember<DebuffKind>{DebuffKind::Slow, "Slow"},
        EnumMember<DebuffKind>{DebuffKind::Stun, "Stun"},
        EnumMember<DebuffKind>{DebuffKind::Burning, "Burning"},
        EnumMember<DebuffKind>{DebuffKind::Poison, "Poison"},
        EnumMember<DebuffKind>{DebuffKind::Freeze, "Freeze"},
    }};
};

template <>
struct IsFlagEnum<DebuffKind> : std::true_type {};

}  // namespace Project
