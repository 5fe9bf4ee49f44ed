#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/EnumText.h"

namespace Project {

// The the tomato skills. Numbers and names are stored in data and saved records.
enum class SkillKind : std::int32_t {
    TomatoCart = 0,
    TomatoShower = 1,
    TomatoBomb = 2,
};

template <>
struct EnumMembers<SkillKind> {
    static constexpr std::string_view type = "SkillKind";
    static constexpr std::array<EnumMember<SkillKind>, 3> list{{
        EnumMember<SkillKind>{SkillKind::TomatoCart, "TomatoCart"},
        EnumMember<SkillKind>{SkillKind::TomatoShower, "TomatoShower"},
        EnumMember<SkillKind>{SkillKind::TomatoBomb, "TomatoBomb"},
    }};
};

}  // namespace Project
