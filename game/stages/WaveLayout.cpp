/*
 * Cuts a flat wave list into waves, with IntervalData entries as the separators, and turns the
 * groups of one wave into a single list of timed units. GroupsOfWave hands out pointers into the
 * list, so the list must outlive them and any LayOut call that uses them.
 */
#include "game/stages/WaveLayout.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/stages/IntervalData.h"

namespace Project {

int WaveLayout::WaveCount(const WaveList& list) {
    // An empty list still counts as one wave; two separators make three.
    return 1 + static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& entry) {
               return dynamic_cast<const IntervalData*>(entry.get()) != nullptr;
           }));
}

std::vector<const WaveGroupData*> WaveLayout::GroupsOfWave(const WaveList& list, int wave) {
    std::vector<const WaveGroupData*> groups;
    int current = 0;
    for (const auto& entry : list) {
        if (dynamic_cast<const IntervalData*>(entry.get())) {
            ++current;
        } else if (auto group = dynamic_cast<const WaveGroupData*>(entry.get()); group && current == wave) {
            groups.push_back(group);
        }
    }
    return groups;
}

std::vector<WaveUnitData> WaveLayout::LayOut(const std::vector<const WaveGroupData*>& groups,
                                             const std::vector<std::vector<glm::ivec2>>& routes,
                                             Engine::SeededRandom& random) {
    const int routeCount = static_cast<int>(routes.size());
    std::vector<WaveUnitData> units;
    float lastTime = 0;
    for (const auto* group : groups) {
        // Tested inside the loop, so a wave without groups gives an empty result even when there
        // are no routes.
        if (routeCount == 0) {
            throw Engine::Error("Terrain has no routes to send enemies along");
        }
        int index = group->route == -1 ? random.Next(0, routeCount) : group->route;
        // Keeps a fixed route within the terrain's routes: with 3 routes, 7 becomes 2.
        index = std::clamp(index, 0, routeCount - 1);
        auto groupUnits = group->ToUnits(lastTime, routes[index]);
        units.insert(units.end(), groupUnits.begin(), groupUnits.end());
        if (!units.empty()) {
            // Three enemies at interval 2 from time 0 end at 4, so the next group starts at 6.
            lastTime = units.back().start + group->GetAverageInterval();
        }
    }
    return units;
}

}  // namespace Project
