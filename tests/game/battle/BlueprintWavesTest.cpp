/*
 * Checks that a blueprint's waves are a slice of a generated stage: the same enemies, in the same
 * order, as the matching waves of the full run.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "game/battle/BlueprintWaves.h"
#include "game/stages/GameContext.h"
#include "game/stages/WaveGenerator.h"
#include "game/stages/WaveLayout.h"

namespace {

using namespace Project;

// Flattens a wave into its enemy entries, so two lists compare by content even though their groups
// are different objects.
std::vector<WaveEnemyInfo> EnemiesOf(const WaveList& list, int wave) {
    std::vector<WaveEnemyInfo> enemies;
    for (const auto* group : WaveLayout::GroupsOfWave(list, wave)) {
        enemies.insert(enemies.end(), group->waveEnemies.begin(), group->waveEnemies.end());
    }
    return enemies;
}

TEST(BlueprintWavesTest, TakesTheAskedRunOfWavesFromTheSmallestStructureThatHasThem) {
    const WaveList waves = BlueprintWaves::Make(Blueprint(1, 5, 10, 1.0f));
    EXPECT_EQ(WaveLayout::WaveCount(waves), 10);
    // Waves 5 to 14 of the 20-wave run, drawn with the same seed.
    StageInfo stage = *GameContext::List().front()->stageInfo;
    stage.waveSetting.structure = StageWaveStructure::waves_20;
    const WaveList all = WaveGenerator::GetWaves(stage, 0, 1);
    for (int wave = 0; wave < 10; ++wave) {
        // Blueprint waves count from 1 and indices from 0, so index 0 here is wave 5, index 4 of
        // the full run.
        EXPECT_EQ(EnemiesOf(waves, wave), EnemiesOf(all, wave + 4)) << wave;
    }
    EXPECT_EQ(WaveLayout::WaveCount(BlueprintWaves::Make(Blueprint(3, 1, 1, 1.0f))), 1);
    // Asking for zero waves is an error, not an empty list.
    EXPECT_THROW(BlueprintWaves::Make(Blueprint(1, 1, 0, 1.0f)), Engine::Error);
}

}  // namespace
