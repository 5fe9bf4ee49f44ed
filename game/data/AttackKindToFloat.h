#pragma once

#include "game/data/AttackKind.h"

namespace Project {

// One authored factor of an enemy for one attack kind.
struct AttackKindToFloat {
    AttackKind attackKind = AttackKind::Normal;
    float convertValue = 1.0f;
};

}  // namespace Project
