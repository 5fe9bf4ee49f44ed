#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The state of a battle. Numbers and names are stored in data and saved records.
enum class GameState : std::int32_t {
    Interval = 0,
    Wave = 1,
    Win = 2,
    Lose = 3,
    Standby = 4,
};

template <>
struct EnumMembers<GameState> {
    static constexpr std::string_view type = "GameState";
    static constexpr std::array<EnumMember<GameState>, 5> list{{
        EnumMember<GameState>{GameState::Interval, "Interval"},
        EnumMember<GameState>{GameState::Wave, "Wave"},
        EnumMember<GameState>{GameState::Win, "Win"},
        EnumMember<GameState>{GameState::Lose, "Lose"},
        EnumMember<GameState>{GameState::Standby, "Standby"},
    }};
};

}  // namespace Project
