#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The look of a stage's island. Numbers and names are stored in data and saved records.
enum class TerrainTheme : std::int32_t {
    Plain = 0,
    Water = 1,
    Land = 2,
    Ice = 3,
    Jungle = 4,
};

template <>
struct EnumMembers<TerrainTheme> {
    static constexpr std::string_view type = "TerrainTheme";
    static constexpr std::array<EnumMember<TerrainTheme>, 5> list{{
        EnumMember<TerrainTheme>{TerrainTheme::Plain, "Plain"},
        EnumMember<TerrainTheme>{TerrainTheme::Water, "Water"},
        EnumMember<TerrainTheme>{TerrainTheme::Land, "Land"},
        EnumMember<TerrainTheme>{TerrainTheme::Ice, "Ice"},
        EnumMember<TerrainTheme>{TerrainTheme::Jungle, "Jungle"},
    }};
};

}  // namespace Project
