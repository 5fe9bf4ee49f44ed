#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "game/stages/IWaveData.h"
#include "game/stages/WaveEnemyInfo.h"
#include "game/stages/WaveUnitData.h"

namespace Project {

// Enemies that share a route; route -1 is drawn at random when the wave is laid out.
class WaveGroupData : public IWaveData {
public:
    WaveGroupData(EnemyKind kind, int quantity, float interval, int route);
    WaveGroupData(std::vector<WaveEnemyInfo> infos, int route);

    std::vector<WaveEnemyInfo> waveEnemies;
    int route = -1;

    // Every info counts from lastTime; the units are listed info by info.
    std::vector<WaveUnitData> ToUnits(float lastTime, const std::vector<glm::ivec2>& routePoints) const;
    float GetAverageInterval() const;
};

}  // namespace Project
