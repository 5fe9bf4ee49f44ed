#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/AutoplayPlan.h"
#include "game/data/Master.h"

namespace {

using namespace Project;

// A straight road along y = 1 from its start (0, 1) to its end (9, 1), a bend up to (9, 3) after it,
// and foundations beside it.
TerrainData Road() {
    TerrainData terrain;
    for (int x = 0; x < 10; ++x) {
        terrain.walkables.push_back({x, 1});
    }
    terrain.walkables.push_back({9, 2});
    terrain.walkables.push_back({9, 3});
    terrain.starts = {{0, 1}};
    terrain.ends = {{9, 3}};
    terrain.foundations = {{2, 0}, {8, 3}};
    return terrain;
}

class AutoplayPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        Master::Clear();
        Master::LoadTowerMasterDataset();
    }
    void TearDown() override { Master::Clear(); }

    TerrainData terrain = Road();
};

// Reach is strict: the tile beside a foundation lies exactly one tile (1.5) away.
TEST_F(AutoplayPlanTest, CoverageCountsRouteTilesStrictlyInReach) {
    const AutoplayPlan plan(terrain);
    EXPECT_EQ(plan.Coverage({2, 0}, 1.5f), 0);
    EXPECT_EQ(plan.Coverage({2, 0}, 1.6f), 1);
    EXPECT_EQ(plan.Coverage({2, 0}, 2.4f), 3);  // (1,1), (2,1), (3,1): the diagonals are 2.12 away
    EXPECT_EQ(plan.Coverage({2, 0}, 100.0f), 12);
}

TEST_F(AutoplayPlanTest, SkillTilesLeaveOutStartsAndEndsAndComeNearestTheGoalFirst) {
    const AutoplayPlan plan(terrain);
    const auto& tiles = plan.SkillTiles();
    ASSERT_EQ(tiles.size(), 10u);
    EXPECT_EQ(tiles.front(), glm::ivec2(9, 2));
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), glm::ivec2(0, 1)), 0);
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), glm::ivec2(9, 3)), 0);
}

// A mortar reaches the whole road, but only its blast counts: a unit with the longest reach is not
// thereby worth the most. It aims at the bend, where the most road lies around one tile.
TEST_F(AutoplayPlanTest, FixedPositionUnitsAimWhereTheRouteBunchesAndCountOnlyTheirBlast) {
    const AutoplayPlan plan(terrain);
    const auto target = plan.FixedTarget(TowerKind::Mortar, {8, 3});
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, glm::ivec2(9, 2));
    EXPECT_LT(plan.Covered(TowerKind::Mortar, {8, 3}),
              plan.Coverage({8, 3}, AutoplayPlan::Reach(TowerKind::Mortar)));
    EXPECT_GT(plan.Covered(TowerKind::Mortar, {8, 3}), 0);
}

TEST_F(AutoplayPlanTest, FixedDirectionUnitsFaceAlongTheRoad) {
    const AutoplayPlan plan(terrain);
    const auto target = plan.FixedTarget(TowerKind::MachineGun, {2, 0});
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, glm::ivec2(3, 0));
}

TEST_F(AutoplayPlanTest, FarmsAreWorthNothingOnTheRoute) {
    const AutoplayPlan plan(terrain);
    EXPECT_EQ(AutoplayPlan::Firepower(TowerKind::Farm), 0.0f);
    EXPECT_EQ(plan.Worth(TowerKind::Farm, {2, 0}, 200), 0.0f);
    EXPECT_GT(plan.Worth(TowerKind::Warrior, {2, 0}, 80), 0.0f);
}

}  // namespace
