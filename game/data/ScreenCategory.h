#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The menu screen marked by the footer. Numbers and names are stored in data and saved records.
enum class ScreenCategory : std::int32_t {
    Exercise = 0,
    Stage = 1,
    Hero = 2,
    Tower = 3,
    Enemy = 4,
    Endless = 5,
};

template <>
struct EnumMembers<ScreenCategory> {
    static constexpr std::string_view type = "ScreenCategory";
    static constexpr std::array<EnumMember<ScreenCategory>, 6> list{{
        EnumMember<ScreenCategory>{ScreenCategory::Exercise, "Exercise"},
        EnumMember<ScreenCategory>{ScreenCategory::Stage, "Stage"},
        EnumMember<ScreenCategory>{ScreenCategory::Hero, "Hero"},
        EnumMember<ScreenCategory>{ScreenCategory::Tower, "Tower"},
        EnumMember<ScreenCategory>{ScreenCategory::Enemy, "Enemy"},
        EnumMember<ScreenCategory>{ScreenCategory::Endless, "Endless"},
    }};
};

}  // namespace Project
