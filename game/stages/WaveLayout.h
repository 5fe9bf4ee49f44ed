#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Random.h"
#include "game/stages/IWaveData.h"
#include "game/stages/WaveGroupData.h"
#include "game/stages/WaveUnitData.h"

namespace Project {

// Reads waves out of a wave list and lays one out into the spawn queue of the battle.
class WaveLayout {
public:
    // Separators plus one.
    static int WaveCount(const WaveList& list);
    // The groups after the n-th separator up to the next one (counting from 0).
    static std::vector<const WaveGroupData*> GroupsOfWave(const WaveList& list, int wave);
    // Groups follow one another on one clock; route -1 is drawn from `random`.
    // Throws Engine::Error when there is no route to send enemies along.
    static std::vector<WaveUnitData> LayOut(const std::vector<const WaveGroupData*>& groups,
                                            const std::vector<std::vector<glm::ivec2>>& routes,
                                            Engine::SeededRandom& random);
};

}  // namespace Project
