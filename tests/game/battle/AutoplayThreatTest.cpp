/*
 * Checks how the autoplay weighs coming enemies and how much of a unit's damage would land on
 * them. The parameterised cases ask AutoplayThreat::Effect about one unit and one enemy at a time,
 * without any waves. The other tests build a small wave list, let Read take a window of it, and
 * compare the resulting shares and weighed effects with sums worked out by hand. Unit and enemy
 * data come from the global Master tables, which the fixture fills before each test and empties
 * after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/AutoplayThreat.h"
#include "game/data/Master.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGroupData.h"

namespace {

using namespace Project;

class AutoplayThreatTest : public ::testing::Test {
protected:
    void SetUp() override {
        Master::Clear();
        Master::LoadTowerMasterDataset();
        Master::LoadEnemyMasterDataset();
    }
    void TearDown() override { Master::Clear(); }

    // Puts a separator before a wave once the list holds something, so the list neither starts nor
    // ends with one. An empty first wave would therefore vanish instead of counting as a wave.
    static WaveList Waves(std::vector<std::vector<std::pair<EnemyKind, int>>> waves) {
        WaveList list;
        for (const auto& wave : waves) {
            if (!list.empty()) {
                list.push_back(std::make_shared<IntervalData>());
            }
            for (auto [kind, amount] : wave) {
                list.push_back(std::make_shared<WaveGroupData>(kind, amount, 0.75f, -1));
            }
        }
        return list;
    }
};

// One row of the table: 1.0 is full damage, 0.25 a quarter of it, 1.5 half as much again, and 0
// means that nothing lands.
struct EffectCase {
    TowerKind unit;
    EnemyKind enemy;
    float effect;
};

class AutoplayThreatEffect : public AutoplayThreatTest, public ::testing::WithParamInterface<EffectCase> {};

// A unit's damage as it lands: the material's tolerance or weakness, nothing on an enemy it cannot
// see or may not attack.
TEST_P(AutoplayThreatEffect, FollowsMaterialSightAndFlight) {
    const auto enemy = Master::GetEnemyMaster(GetParam().enemy);
    ASSERT_TRUE(enemy);
    EXPECT_FLOAT_EQ(AutoplayThreat::Effect(GetParam().unit, *enemy), GetParam().effect);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoplayThreatEffect,
                         ::testing::Values(EffectCase{TowerKind::Sniper, EnemyKind::Zenkel, 1.0f},
                                           EffectCase{TowerKind::Sniper, EnemyKind::ZenkelMetal, 0.25f},
                                           EffectCase{TowerKind::Cannon, EnemyKind::ZenkelMetal, 1.5f},
                                           EffectCase{TowerKind::Cannon, EnemyKind::ZenkelCamo, 0.0f},
                                           EffectCase{TowerKind::Magician, EnemyKind::ZenkelCamo, 1.0f},
                                           EffectCase{TowerKind::Warrior, EnemyKind::Airship, 0.0f},
                                           EffectCase{TowerKind::Farm, EnemyKind::Zenkel, 0.0f}));

// Nearer waves weigh more, a split kind brings its children's life, and waves outside the window
// are not read at all.
TEST_F(AutoplayThreatTest, SharesWeighLifeByNearnessWithChildrenCounted) {
    const WaveList waves = Waves({{{EnemyKind::Zenkel, 10}},
                                  {{EnemyKind::Zenkel, 5}, {EnemyKind::ZenkelFrag, 5}},
                                  {{EnemyKind::ZenkelCamo, 10}},
                                  {{EnemyKind::BossZenkel, 1}}});
    AutoplayThreat threat;
    // The window opens at index 1 and holds two waves, so the ten Zenkel of wave 0 and the boss of
    // wave 3 stay out of the sums.
    threat.Read(waves, 1, 2);
    const auto& shares = threat.Shares();
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(shares.count(EnemyKind::BossZenkel), 0u);
    const auto frag = Master::GetEnemyMaster(EnemyKind::ZenkelFrag);
    // A splitting enemy counts its own life plus that of its children, at 12 life each, with one
    // child as the least.
    const float fragLife = frag->life + static_cast<float>(std::max(frag->rebornNumber, 1)) * 12.0f;
    // The first wave of the window has full weight and the second half, so the camouflaged wave's
    // 10 * 20 life counts as 100, against 60 for the five plain Zenkel.
    const float zenkel = 5 * 12.0f, frags = 5 * fragLife, camo = 10 * 20.0f / 2.0f;
    const float total = zenkel + frags + camo;
    EXPECT_NEAR(shares.at(EnemyKind::Zenkel), zenkel / total, 1e-5f);
    EXPECT_NEAR(shares.at(EnemyKind::ZenkelFrag), frags / total, 1e-5f);
    EXPECT_NEAR(threat.Camouflaged(), camo / total, 1e-5f);
    // A unit blind to camouflage lands only the rest; scarcity lifts what the board lacks.
    EXPECT_NEAR(threat.WeighedEffect(TowerKind::Cannon, {}), 1.0f - camo / total, 1e-5f);
    // A kind missing from the scarcity map has factor 1. Factor 4 on the camouflaged share
    // therefore adds three more times that share to the whole of 1.
    EXPECT_NEAR(threat.WeighedEffect(TowerKind::Magician, {{EnemyKind::ZenkelCamo, 4.0f}}),
                1.0f + 3.0f * camo / total, 1e-5f);
}

TEST_F(AutoplayThreatTest, NothingComingCountsEveryUnitWhole) {
    AutoplayThreat threat;
    // The list has one wave and reading starts at index 5, so no shares come out. The weighed
    // effect then falls back to 1, not 0, which keeps units comparable when nothing is coming.
    threat.Read(Waves({{{EnemyKind::Zenkel, 3}}}), 5, 3);
    EXPECT_TRUE(threat.Shares().empty());
    EXPECT_FLOAT_EQ(threat.WeighedEffect(TowerKind::Sniper, {}), 1.0f);
}

}  // namespace
