#pragma once

#include <optional>
#include <string_view>

#include "game/data/TowerBasicKind.h"
#include "game/data/TowerKind.h"

namespace Project {

// The family of a kind is the part of its name before the underscore: "Cannon_Fire2" -> "Cannon".
std::string_view TowerFamilyName(TowerKind kind);
// The family as TowerBasicKind; none for a number that is no kind.
std::optional<TowerBasicKind> TowerBasicKindOf(TowerKind kind);
// The level digit at the end of an upgrade's name ("Dancer_Speed2" -> 2); 0 when there is none.
int TowerLevelOf(TowerKind kind);

}  // namespace Project
