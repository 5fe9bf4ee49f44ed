/*
 * Derives a badge's colour and letter from game data, keeping no state: the colour depends on the
 * root tower alone, so kinds that share a root look alike.
 */
#include "game/screens/battle/UnitPortrait.h"

#include <array>

#include "game/data/Master.h"

namespace Project {

Engine::Color UnitPortrait::FamilyColor(TowerKind kind) {
    static constexpr std::array<Engine::Color, 8> palette{{
        {0.91f, 0.34f, 0.25f, 1.0f},
        {0.36f, 0.73f, 0.27f, 1.0f},
        {0.29f, 0.64f, 0.87f, 1.0f},
        {1.00f, 0.62f, 0.23f, 1.0f},
        {0.62f, 0.42f, 0.82f, 1.0f},
        {0.95f, 0.77f, 0.20f, 1.0f},
        {0.33f, 0.72f, 0.70f, 1.0f},
        {0.85f, 0.45f, 0.62f, 1.0f},
    }};
    // The modulo keeps any root inside the eight colours; root 9 takes entry 1.
    return palette[static_cast<size_t>(Master::GetRootTower(kind)) % palette.size()];
}

std::string UnitPortrait::Initial(const ITowerMaster& master) {
    return master.name.empty() ? std::string("?") : master.name.substr(0, 1);
}

}  // namespace Project
