/*
 * Cuts a run of waves out of a generated wave list, using a copy of the first catalogue stage with
 * its wave structure replaced.
 */
#include "game/battle/BlueprintWaves.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "game/stages/GameContext.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGenerator.h"

namespace Project {

WaveList BlueprintWaves::Make(const Blueprint& blueprint) {
    if (blueprint.totalWaves < 1) {
        throw Engine::Error("A blueprint needs at least one wave, this one asks for " +
                            std::to_string(blueprint.totalWaves));
    }
    const auto& catalogue = GameContext::List();
    if (catalogue.empty() || !catalogue.front()->stageInfo) {
        throw Engine::Error(
            "A blueprint takes its enemies from the first catalogue stage, and there is none");
    }
    // Waves are counted from 0 here, and `last` is one past the end. A start of 11 with 5 waves
    // gives 10 and 15, which picks the structure of 20.
    const int first = std::max(blueprint.start, 1) - 1;
    const int last = first + blueprint.totalWaves;
    StageInfo stage = *catalogue.front()->stageInfo;
    stage.waveSetting.structure = last <= 10   ? StageWaveStructure::waves_10
                                  : last <= 20 ? StageWaveStructure::waves_20
                                               : StageWaveStructure::waves_30;
    const WaveList all = WaveGenerator::GetWaves(stage, 0, blueprint.randomSeed);
    WaveList waves;
    int wave = 0;
    for (const auto& entry : all) {
        const bool separator = dynamic_cast<const IntervalData*>(entry.get()) != nullptr;
        if (separator) {
            // A separator opens the next wave. The one before the first wanted wave is dropped, so
            // the result starts with units: for waves 2 and 3, only the separator between them is
            // kept.
            ++wave;
            if (wave > first && wave < last) {
                waves.push_back(entry);
            }
        } else if (wave >= first && wave < last) {
            waves.push_back(entry);
        }
    }
    // Reached when the start lies beyond the generated waves.
    if (waves.empty()) {
        throw Engine::Error("The shared wave structures have no wave " + std::to_string(first + 1));
    }
    return waves;
}

}  // namespace Project
