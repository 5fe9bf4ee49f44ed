#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The story scenes. Numbers and names are stored in data and saved records.
enum class DramaKind : std::int32_t {
    Earth = 0,
    InsideOfUfo = 1,
};

template <>
struct EnumMembers<DramaKind> {
    static constexpr std::string_view type = "DramaKind";
    static constexpr std::array<EnumMember<DramaKind>, 2> list{{
        EnumMember<DramaKind>{DramaKind::Earth, "Earth"},
        EnumMember<DramaKind>{DramaKind::InsideOfUfo, "InsideOfUfo"},
    }};
};

}  // namespace Project
