#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The catalogue category of a stage. Numbers and names are stored in data and saved records.
enum class StageCategory : std::int32_t {
    Exercise = 0,
    Beginner = 1,
    Intermediate = 2,
    Expert = 3,
};

template <>
struct EnumMembers<StageCategory> {
    static constexpr std::string_view type = "StageCategory";
    static constexpr std::array<EnumMember<StageCategory>, 4> list{{
        EnumMember<StageCategory>{StageCategory::Exercise, "Exercise"},
        EnumMember<StageCategory>{StageCategory::Beginner, "Beginner"},
        EnumMember<StageCategory>{StageCategory::Intermediate, "Intermediate"},
        EnumMember<StageCategory>{StageCategory::Expert, "Expert"},
    }};
};

}  // namespace Project
