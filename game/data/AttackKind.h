#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The damage kind of a unit's hits; a bit set. Numbers and names are stored in data and saved records.
enum class AttackKind : std::int32_t {
    Normal = 1,
    Sharp = 2,
    Blunt = 4,
    Liquid = 8,
};

template <>
struct EnumMembers<AttackKind> {
    static constexpr std::string_view type = "AttackKind";
    static constexpr std::array<EnumMember<AttackKind>, 4> list{{
        EnumMember<AttackKind>{AttackKind::Normal, "Normal"},
        EnumMember<AttackKind>{AttackKind::Sharp, "Sharp"},
        EnumMember<AttackKind>{AttackKind::Blunt, "Blunt"},
        EnumMember<AttackKind>{AttackKind::Liquid, "Liquid"},
    }};
};

template <>
struct IsFlagEnum<AttackKind> : std::true_type {};

}  // namespace Project
