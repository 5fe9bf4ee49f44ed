#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/data/SkillKind.h"

namespace Project {

// A skill held in a battle and its uses left.
struct SkillModel {
    SkillModel(SkillKind kind, int number) : skillKind(kind) { Number.SetValue(number); }

    SkillKind skillKind;
    Engine::ReactiveProperty<int> Number{0};
};

}  // namespace Project
