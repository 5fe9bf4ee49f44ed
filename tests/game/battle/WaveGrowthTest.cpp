/*
 * Checks how WaveGrowth turns the number of finished waves into a wave kind and into health and
 * speed factors. The factors come from the stage's multipliers, the wave's kind and its place in
 * the structure or in a hand-made list. A parameterised suite covers structures and their extreme
 * waves; a plain test covers hand-made waves and a context without a stage.
 */
#include <gtest/gtest.h>

#include "game/battle/WaveGrowth.h"

namespace {

using namespace Project;

// One row of the table: the number of waves already finished, which is also the zero-based index
// of the wave asked about, and the kind and factors expected for it.
struct GrowthCase {
    int wavesFinished;
    WaveKind kind;
    float health;
    float speed;
};

// A structure of three waves (Normal, SubBoss, Boss) and two extreme ones (Normal, Boss); the stage
// grows health to 2 and speed to 1.5 over a list of 10 entries.
class StructureGrowthTest : public ::testing::TestWithParam<GrowthCase> {
protected:
    StructureGrowthTest() : context(false) {
        auto stage = std::make_shared<StageInfo>();
        stage->waveSetting.structure = StageWaveStructure::waves_10;
        stage->waveSetting.multiplyEHP = 2.0f;
        stage->waveSetting.multiplyES = 1.5f;
        context.stageInfo = stage;
        structure.waves = {
            {"a", WaveKind::Normal, 1, 1}, {"b", WaveKind::SubBoss, 1, 1}, {"c", WaveKind::Boss, 1, 1}};
        structure.extreme_Waves = {{"d", WaveKind::Normal, 1, 1}, {"e", WaveKind::Boss, 1, 1}};
    }
    GameContext context;
    WaveStructure structure;
};

TEST_P(StructureGrowthTest, FollowsTheWaveKindAndPlace) {
    // The 10 is the list length that divides the growth of normal waves, not the number of waves
    // in the structure, which has three and two.
    const WaveGrowth growth(context, structure, 10);
    EXPECT_EQ(growth.KindOf(GetParam().wavesFinished), GetParam().kind);
    EXPECT_FLOAT_EQ(growth.Health(GetParam().wavesFinished), GetParam().health);
    EXPECT_FLOAT_EQ(growth.Speed(GetParam().wavesFinished), GetParam().speed);
}

// Indexes 0 to 2 fall in the ordinary waves and 3 and 4 in the extreme ones, where k restarts at
// 0. Index 5 is k 2, past both lists, yet it goes on growing: 3/2 + 1.5 = 3 for health and 3/2 x
// 0.5 + 1.5 = 2.25 for speed.
INSTANTIATE_TEST_SUITE_P(
    Waves, StructureGrowthTest,
    ::testing::Values(GrowthCase{0, WaveKind::Normal, 1.1f, 1.05f},  // (2-1)/10 x 1 + 1, (1.5-1)/10 x 1 + 1
                      GrowthCase{1, WaveKind::SubBoss, 1.5f, 1.2f},  // 2 div 50 + 1.5, 2 div 100 + 1.2
                      GrowthCase{2, WaveKind::Boss, 1.0f, 1.0f},     //
                      GrowthCase{3, WaveKind::Normal, 2.0f,
                                 1.75f},                          // extreme k 0: 1/2 + 1.5, 1/2 x 0.5 + 1.5
                      GrowthCase{4, WaveKind::Boss, 1.3f, 1.5f},  //
                      GrowthCase{5, WaveKind::Normal, 3.0f, 2.25f}));  // past the extreme list: Normal

TEST(WaveGrowthTest, HandMadeWavesGrowInTheirLastTenAndWithoutStageNothingGrows) {
    GameContext context(false);
    EXPECT_FLOAT_EQ(WaveGrowth(context, std::nullopt, 5).Health(3), 1.0f);
    EXPECT_EQ(WaveGrowth(context, std::nullopt, 5).KindOf(3), WaveKind::Normal);

    auto stage = std::make_shared<StageInfo>();
    stage->waveSetting.multiplyEHP = 3.0f;
    stage->waveSetting.multiplyES = 1.2f;
    auto manual = std::make_shared<WaveManualCustomize>();
    // With 12 waves the last ten start at index 2, so indexes 0 and 1 still follow the ordinary
    // rule.
    manual->waves.resize(12);
    manual->waves[11].waveKind = WaveKind::Boss;
    stage->waveManualCustomize = manual;
    context.stageInfo = stage;
    const WaveGrowth growth(context, std::nullopt, 23);
    // The divisor is the list length given to WaveGrowth, 23, and not the 12 hand-made waves:
    // (3-1)/23 x 1 + 1.
    EXPECT_FLOAT_EQ(growth.Health(0), 2.0f / 23 + 1);  // before the last ten: as a structure
    EXPECT_FLOAT_EQ(growth.Health(2), 1.3f);           // 1.2 + 0.1
    EXPECT_FLOAT_EQ(growth.Speed(2), 1.25f);
    // Health is 1.3 at index 2 as well, by another rule; the speeds, 1.25 and 1.5, tell the two
    // apart.
    EXPECT_FLOAT_EQ(growth.Health(11), 1.3f);  // boss
    EXPECT_FLOAT_EQ(growth.Speed(11), 1.5f);
}

}  // namespace
