#include <gtest/gtest.h>

#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

class DancerBuffTest : public TowerTest {};

struct BuffCase {
    std::vector<std::string> dancer;  // the dancer's kind and its upgrades; empty for none
    int coins;
    bool critical;
    float hit;         // what one hit of a plain cannon (strength 8) deals
    float rateFactor;  // the cannon's buffed attack rate over its own
};

class BuffFigureTest : public DancerBuffTest, public ::testing::WithParamInterface<BuffCase> {};

// A buffed hit deals strength x (1 + M) plus the scaled strength, M growing with the coins held.
TEST_P(BuffFigureTest, TheBuffOfTheDancerOnTheBoardScalesHitsAndRate) {
    GameView& battle = Battle(0);
    battle.Money.SetValue(10000);
    const auto& foundations = battle.Terrain().foundations;
    TowerView& cannon = Place(battle, "Cannon", foundations[0]);
    if (!GetParam().dancer.empty()) {
        const std::vector<std::string> upgrades(GetParam().dancer.begin() + 1, GetParam().dancer.end());
        Place(battle, GetParam().dancer.front(), foundations[1], upgrades);
    }
    battle.Money.SetValue(GetParam().coins);
    StartQuietWave(battle);
    EnemyView& boss = Boss(battle, RouteBeside(battle, foundations[0]));
    cannon.CriticalRate.SetValue(GetParam().critical ? 1.0f : 0.0f);
    const float before = Lost(boss);
    cannon.DealDamage(boss, boss.transform().position(), 1, false);
    EXPECT_NEAR(Lost(boss) - before, GetParam().hit, 1e-3f);
    EXPECT_NEAR(cannon.BuffAttackSpeed(), cannon.Attributes().attacksPerSecond * GetParam().rateFactor,
                1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, BuffFigureTest,
    ::testing::Values(
        // A plain dancer gives nothing.
        BuffCase{{"Dancer"}, 1000, false, 16.0f, 1.0f},
        // M = 1.5 x 10 / 100 = 0.15.
        BuffCase{{"Dancer", "Dancer_Damage1", "Dancer_Damage2"}, 1000, true, 8.0f * 1.15f + 24.0f, 1.0f},
        // With no coins M is 0 and the buff deals what no buff does.
        BuffCase{{"Dancer", "Dancer_Damage1", "Dancer_Damage2"}, 0, false, 16.0f, 1.0f},
        // M = 2.0 x 20 / 100 = 0.4.
        BuffCase{{"Dancer", "Dancer_Damage1", "Dancer_Damage2", "Dancer_Damage3"}, 2000, false, 19.2f, 1.0f},
        // The hybrid halves the coins: M = 1.5 x 5 / 100 = 0.075, on damage and rate alike.
        BuffCase{
            {"Dancer", "Dancer_Damage1", "Dancer_Hybrid1", "Dancer_Hybrid2"}, 1000, false, 16.6f, 1.075f},
        BuffCase{{"Dancer", "Dancer_Speed1", "Dancer_Speed2", "Dancer_Speed3"}, 2000, false, 16.0f, 1.4f}));

TEST_F(DancerBuffTest, EveryFightingUnitSharesTheBuffOfTheLastBuffingDancerBuiltOrUpgraded) {
    GameView& battle = Battle(50000);
    const auto& foundations = battle.Terrain().foundations;
    Place(battle, "Cannon", foundations[0]);
    TowerView& dancer = Place(battle, "Dancer", foundations[1], {"Dancer_Damage1"});
    TowerView& later = Place(battle, "Sniper", foundations[2]);
    EXPECT_EQ(dancer.BuffIndex(), 2);
    EXPECT_EQ(later.BuffIndex(), 2);
    EXPECT_EQ(later.BuffTowerName(), "Dancer_Damage1");
    ASSERT_TRUE(Run("upgrade " + At(foundations[0]) + " Cannon_Damage1"));
    EXPECT_EQ(UnitAt(battle, foundations[0]).BuffIndex(), 2);
    // A plain dancer built afterwards gives no buff and leaves the board's alone.
    TowerView& plain = Place(battle, "Dancer", foundations[3]);
    EXPECT_EQ(plain.BuffIndex(), 2);
    // Upgrading a dancer makes its buff the board's.
    ASSERT_TRUE(Run("upgrade " + At(foundations[3]) + " Dancer_Speed1"));
    EXPECT_EQ(battle.Towers().BuffIndex(), 3);
    EXPECT_EQ(later.BuffIndex(), 3);
    EXPECT_EQ(later.BuffTowerName(), "Dancer_Speed1");
}

// A first-level dancer switches the buff off while it fights; once it has had nothing to fight for
// two seconds the buff is back as it was, and the same at the wave's end.
TEST_F(DancerBuffTest, AFightingFirstLevelDancerGivesBackTheBuffItSwitchedOff) {
    GameView& battle = Start(
        Context({Group(EnemyKind::BossZenkel, 1), Separator(), Group(EnemyKind::BossZenkel, 1)}, 10, 50000));
    const auto& foundations = battle.Terrain().foundations;
    TowerView& cannon = Place(battle, "Cannon", foundations[1]);
    Place(battle, "Dancer", foundations[0], {"Dancer_Speed1"});
    // Built last, the war dancer gives the board's buff.
    Place(battle, "Dancer", foundations[2], {"Dancer_Damage1", "Dancer_Damage2"});
    ASSERT_EQ(battle.Towers().BuffTowerName(), "Dancer_Damage2");
    StartQuietWave(battle);
    EnemyView& boss = Boss(battle, RouteBeside(battle, foundations[0]));
    RunFrames(5);
    EXPECT_EQ(cannon.BuffIndex(), 0);
    // Taken out of play, it leaves the dancer nothing to fight.
    boss.gameObject().SetActive(false);
    RunFrames(240);
    EXPECT_EQ(cannon.BuffIndex(), 2);
    EXPECT_EQ(cannon.BuffTowerName(), "Dancer_Damage2");

    Boss(battle, RouteBeside(battle, foundations[0]));
    RunFrames(5);
    EXPECT_EQ(cannon.BuffIndex(), 0);
    battle.EndWave();
    EXPECT_EQ(cannon.BuffIndex(), 2);
    EXPECT_EQ(cannon.BuffTowerName(), "Dancer_Damage2");
}

}  // namespace
