#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The part of a stage's run of waves. Numbers and names are stored in data and saved records.
enum class StageSegment : std::int32_t {
    FirstQuarter = 0,
    SecondQuarter = 1,
    ThirdQuarter = 2,
    LastQuarter = 3,
    FirstHalf = 4,
    LastHalf = 5,
    All = 6,
};

template <>
struct EnumMembers<StageSegment> {
    static constexpr std::string_view type = "StageSegment";
    static constexpr std::array<EnumMember<StageSegment>, 7> list{{
        EnumMember<StageSegment>{StageSegment::FirstQuarter, "FirstQuarter"},
        EnumMember<StageSegment>{StageSegment::SecondQuarter, "SecondQuarter"},
        EnumMember<StageSegment>{StageSegment::ThirdQuarter, "ThirdQuarter"},
        EnumMember<StageSegment>{StageSegment::LastQuarter, "LastQuarter"},
        EnumMember<StageSegment>{StageSegment::FirstHalf, "FirstHalf"},
        EnumMember<StageSegment>{StageSegment::LastHalf, "LastHalf"},
        EnumMember<StageSegment>{StageSegment::All, "All"},
    }};
};

}  // namespace Project
