#pragma once

#include "game/data/DebuffKind.h"

namespace Project {

// One ailment: seconds left and its strength (slow grade, or damage per second for burning and poison).
struct DebuffData {
    DebuffKind kind = DebuffKind::None;
    float lifetime = 0.0f;
    float strength = 0.0f;
};

}  // namespace Project
