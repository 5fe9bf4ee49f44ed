#pragma once

#include "game/data/SkillKind.h"

namespace Project {

// A tomato skill the player owns at battle start.
struct SkillData {
    SkillData(SkillKind kind, int count) : skillKind(kind), quantity(count) {}

    SkillKind skillKind;
    int quantity;

    bool operator==(const SkillData&) const = default;
};

}  // namespace Project
