#pragma once

#include <string>

#include "engine/core/Color.h"
#include "game/data/ITowerMaster.h"

namespace Project {

// Until the capture tool provides unit pictures, a unit is shown as a round badge in its family's
// colour with its initial.
struct UnitPortrait {
    static Engine::Color FamilyColor(TowerKind kind);
    static std::string Initial(const ITowerMaster& master);
};

}  // namespace Project
