#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The special damage class of a unit. Numbers and names are stored in data and saved records.
enum class TowerSpeciality : std::int32_t {
    Normal = 1,
    Freezer = 2,
    Ketchup = 3,
};

template <>
struct EnumMembers<TowerSpeciality> {
    static constexpr std::string_view type = "TowerSpeciality";
    static constexpr std::array<EnumMember<TowerSpeciality>, 3> list{{
        EnumMember<TowerSpeciality>{TowerSpeciality::Normal, "Normal"},
        EnumMember<TowerSpeciality>{TowerSpeciality::Freezer, "Freezer"},
        EnumMember<TowerSpeciality>{TowerSpeciality::Ketchup, "Ketchup"},
    }};
};

}  // namespace Project
