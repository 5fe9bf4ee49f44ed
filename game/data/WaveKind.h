#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The strength class of a generated wave. Numbers and names are stored in data and saved records.
enum class WaveKind : std::int32_t {
    Normal = 0,
    Elite = 1,
    Special = 2,
    Terrible = 3,
    SubBoss = 4,
    Boss = 5,
};

template <>
struct EnumMembers<WaveKind> {
    static constexpr std::string_view type = "WaveKind";
    static constexpr std::array<EnumMember<WaveKind>, 6> list{{
        EnumMember<WaveKind>{WaveKind::Normal, "Normal"},
        EnumMember<WaveKind>{WaveKind::Elite, "Elite"},
        EnumMember<WaveKind>{WaveKind::Special, "Special"},
        EnumMember<WaveKind>{WaveKind::Terrible, "Terrible"},
        EnumMember<WaveKind>{WaveKind::SubBoss, "SubBoss"},
        EnumMember<WaveKind>{WaveKind::Boss, "Boss"},
    }};
};

}  // namespace Project
