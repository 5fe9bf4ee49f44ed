/*
 * Expands a group of enemies into units with start times and gives the mean spacing that
 * WaveLayout leaves before the next group.
 */
#include "game/stages/WaveGroupData.h"

#include <algorithm>

#include "game/data/GameDefinitons.h"

namespace Project {

WaveGroupData::WaveGroupData(EnemyKind kind, int quantity, float interval, int route)
    : waveEnemies{WaveEnemyInfo{kind, quantity, interval, false}}, route(route) {}

WaveGroupData::WaveGroupData(std::vector<WaveEnemyInfo> infos, int route)
    : waveEnemies(std::move(infos)), route(route) {}

std::vector<WaveUnitData> WaveGroupData::ToUnits(float lastTime,
                                                 const std::vector<glm::ivec2>& routePoints) const {
    std::vector<WaveUnitData> units;
    for (const auto& info : waveEnemies) {
        const float interval = info.interval <= 0 ? GameDefinitons::DEFAULT_INTERVAL : info.interval;
        // An amount of zero or less still yields one unit. With lastTime 10, interval 2 and amount
        // 3, the starts are 10, 12 and 14.
        for (int j = 0; j < std::max(info.amount, 1); ++j) {
            units.push_back({info.kind, routePoints, lastTime + j * interval, info.isEndingPhase});
        }
    }
    return units;
}

float WaveGroupData::GetAverageInterval() const {
    float sum = 0;
    for (const auto& info : waveEnemies) {
        sum += info.interval;
    }
    // An empty group sums to 0 and takes the default, so the division never meets a size of zero.
    return sum <= 0 ? GameDefinitons::DEFAULT_INTERVAL : sum / static_cast<float>(waveEnemies.size());
}

}  // namespace Project
