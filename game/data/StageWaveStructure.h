#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The how a stage gets its waves. Numbers and names are stored in data and saved records.
enum class StageWaveStructure : std::int32_t {
    waves_manually = 0,
    waves_10 = 1,
    waves_20 = 2,
    waves_30 = 3,
};

template <>
struct EnumMembers<StageWaveStructure> {
    static constexpr std::string_view type = "StageWaveStructure";
    static constexpr std::array<EnumMember<StageWaveStructure>, 4> list{{
        EnumMember<StageWaveStructure>{StageWaveStructure::waves_manually, "waves_manually"},
        EnumMember<StageWaveStructure>{StageWaveStructure::waves_10, "waves_10"},
        EnumMember<StageWaveStructure>{StageWaveStructure::waves_20, "waves_20"},
        EnumMember<StageWaveStructure>{StageWaveStructure::waves_30, "waves_30"},
    }};
};

}  // namespace Project
