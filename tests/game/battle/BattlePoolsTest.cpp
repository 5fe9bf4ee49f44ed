/*
 * Checks that the object pools are sized for the worst moment of a battle and are filled before it
 * begins. The first two tests call BattlePools::PlanFor alone, with no battle running, and compare
 * its counts per enemy kind and per prefab path. The last one starts a real battle and watches a
 * pool's idle count fall as an enemy spawns.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/battle/BattlePools.h"
#include "game/battle/EnemyManager.h"
#include "game/enemies/DamageTextView.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyStatusView.h"
#include "game/pool/ReusablePool.h"
#include "game/towers/AreaHitterView.h"
#include "game/towers/FragmentView.h"
#include "game/towers/HitterView.h"
#include "game/towers/ProjectileView.h"
#include "game/towers/SweepView.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using namespace Project;

class BattlePoolsTest : public BattleTest {
protected:
    // A prefab the plan leaves out counts as 0, so tests can also check that nothing was planned.
    static size_t Planned(const BattlePools::Plan& plan, const std::string& key) {
        auto found = plan.views.find(key);
        return found == plan.views.end() ? 0 : found->second;
    }
};

// Waves are sized one by one, the biggest wins, and an enemy counts those it splits into
// (a ZenkelFragGiant leaves four ZenkelFrag, each of those two Zenkel).
TEST_F(BattlePoolsTest, EnemiesAreSizedFromTheBiggestWaveWithTheirSplits) {
    auto context = Context({Group(EnemyKind::ZenkelFragGiant, 2), Group(EnemyKind::Zenkel, 3), Separator(),
                            Group(EnemyKind::Zenkel, 20)});
    // With no units on sale, the counts below come from the enemies alone.
    context->availableTowers.clear();
    const auto plan = BattlePools::PlanFor(*context->waves, *context, 5);
    EXPECT_EQ(plan.enemies.at(EnemyKind::ZenkelFragGiant), 2u);
    // Two giants leave four each: 2 * 4 = 8, and those leave 8 * 2 = 16 Zenkel.
    EXPECT_EQ(plan.enemies.at(EnemyKind::ZenkelFrag), 8u);
    EXPECT_EQ(plan.enemies.at(EnemyKind::Zenkel), 20u) << "the second wave's 20 beat the first's 16 + 3";
    // The peak is the largest total of a single wave: 2 + 8 + 16 + 3 = 29 in the first, against 20
    // in the second. Adding up the largest count of each kind would give 30, a crowd that no wave
    // brings.
    EXPECT_EQ(plan.peakEnemies, 29u);
    EXPECT_EQ(Planned(plan, EnemyStatusView::prefabPath), 29u);
    EXPECT_EQ(Planned(plan, std::string(EffectView::prefabPrefix) + "Coin"), 29u);
    EXPECT_EQ(Planned(plan, std::string(EffectView::prefabPrefix) + "Death"), 29u);
    EXPECT_GE(Planned(plan, DamageTextView::prefabPath), 29u);
    EXPECT_EQ(Planned(plan, HitterView::prefabPath), 0u) << "no units on sale, no shots";
}

// Stock bounds a family's units, the foundations bound them all, a negative stock is any number.
TEST_F(BattlePoolsTest, ShotsAreSizedFromTheUnitsOnSaleAndTheFoundations) {
    auto context = Context({Group(EnemyKind::Zenkel, 4)});
    // Two cannons are bound by their stock, while the unlimited machine guns are bound by the five
    // foundations passed to PlanFor.
    context->availableTowers = {{TowerKind::Cannon, 2}, {TowerKind::MachineGun, -1}};
    const auto plan = BattlePools::PlanFor(*context->waves, *context, 5);
    const std::string bullet = std::string(ProjectileView::prefabPrefix) + "Bullet";
    const std::string shell = std::string(ProjectileView::prefabPrefix) + "Shell";
    EXPECT_EQ(Planned(plan, shell), 4u) << "two cannons, two shells each";
    // This works out at six bullets in the air for each of five machine guns.
    EXPECT_EQ(Planned(plan, bullet), 30u) << "five foundations of the busiest shooter";
    EXPECT_EQ(Planned(plan, HitterView::prefabPath), 2u);
    EXPECT_EQ(Planned(plan, SweepView::prefabPath), 2u) << "each sweep has its picture";
    EXPECT_EQ(Planned(plan, AreaHitterView::prefabPath), 5u) << "any unit's hit may blast";
    EXPECT_EQ(Planned(plan, std::string(FragmentView::prefabPrefix) + "Splash"), 5u);
}

// The factory fills the pools as the battle loads: a spawn takes a waiting gauge and builds none.
TEST_F(BattlePoolsTest, ALoadedBattleFindsWhatItsEnemiesWearWaiting) {
    GameView& battle = Start(Context({Group(EnemyKind::Zenkel, 6)}));
    const std::string gauge = EnemyStatusView::prefabPath;
    EXPECT_GE(ReusablePool::IdleCount(gauge), 6u);
    EXPECT_GE(ReusablePool::IdleCount(std::string(EffectView::prefabPrefix) + "Coin"), 6u);
    // Read after loading and just before the spawn, so the difference of one belongs to this enemy
    // alone.
    const size_t idle = ReusablePool::IdleCount(gauge);
    // Spawning directly avoids waiting for the wave clock, and no other enemy can take a gauge in
    // between.
    battle.Enemies().SpawnEnemy(EnemyKind::Zenkel, battle.Terrain().routes[0]);
    EXPECT_EQ(ReusablePool::IdleCount(gauge), idle - 1) << "the spawn took a waiting gauge";
    battle.Dispose();
}

}  // namespace
