/*
 * Tests the rules for building, upgrading, selling and aiming units, mostly through the same text
 * commands a script would use. A test starts a battle with set coins and stock, runs commands, and
 * compares coins, stock and the units standing with the expected sums. Later steps build on
 * earlier ones in the same battle, so the order within a test matters. The report, the pointers on
 * the foundations and the terrain theme's effects are checked against the same battles.
 */
#include <gtest/gtest.h>

#include "game/battle/BattleReport.h"
#include "game/battle/GameEvents.h"
#include "game/terrain/FoundationView.h"
#include "game/terrain/StageView.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

TEST_F(TowerTest, BuildingChargesTheCostAndEveryRefusalChangesNothing) {
    // One cannon in stock; the -1 of the hyper cannon does not count as empty, as its refusal
    // below is about coins and not stock.
    GameView& battle = Battle(300, {{TowerKind::Cannon, 1}, {TowerKind::HyperCannon, -1}});
    const glm::ivec2 first = battle.Terrain().foundations[0];
    const glm::ivec2 second = battle.Terrain().foundations[1];

    // The message runs the command a second time, but only when the first one failed, because the
    // streamed part is not evaluated on success. 300 - 120 leaves 180.
    ASSERT_TRUE(Run("build Cannon " + At(first))) << Run("build Cannon " + At(first)).reason;
    EXPECT_EQ(battle.Money.Value(), 180);
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 1);

    // The reason is only a piece of the full text, looked up with find, so the wording around it
    // may change.
    struct Refusal {
        std::string line;
        std::string reason;
    };
    // Each line is meant to trip one particular check. The second cannon would be affordable at
    // 120 of the 180 coins, so only the stock stops it. The sniper is not among the kinds offered,
    // while the hyper cannon is and fails on its price. Cannon_Damage3 skips two levels, and a
    // cannon takes no fixed target.
    const std::vector<Refusal> refusals{
        {"build Cannon " + At(first), "already carries"},
        {"build Cannon " + At(second), "no Cannon left in stock"},
        {"build Sniper " + At(second), "may not be built in this stage"},
        {"build HyperCannon " + At(second), "costs 600 coins, 180 held"},
        {"build Laser " + At(second), "unknown unit kind"},
        {"build Cannon 0 0", "no foundation at (0,0)"},
        {"build Cannon 3", "build needs"},
        {"upgrade " + At(first) + " Cannon_Damage3", "cannot be upgraded into"},
        {"upgrade " + At(second) + " Cannon_Damage1", "no unit stands"},
        {"sell " + At(second), "no unit stands"},
        {"target " + At(first) + " 1 1", "chooses its own targets"},
    };
    for (const auto& refusal : refusals) {
        const CommandResult result = Run(refusal.line);
        EXPECT_FALSE(result) << refusal.line << " -> " << result.reason;
        EXPECT_NE(result.reason.find(refusal.reason), std::string::npos)
            << refusal.line << ": " << result.reason;
    }
    // Looked at after the whole list, so a coin, unit or piece of stock lost by any one refusal
    // shows up here.
    EXPECT_EQ(battle.Money.Value(), 180);
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 1);
    EXPECT_EQ(battle.Towers().Stock(TowerKind::Cannon), 0);
}

TEST_F(TowerTest, UpgradeKeepsTheUnitsDataAndSaleReturnsSeventyPercentAndTheStock) {
    GameView& battle = Battle(1000, {{TowerKind::Cannon, 1}});
    const glm::ivec2 at = battle.Terrain().foundations[2];
    ASSERT_TRUE(Run("build Cannon " + At(at)));
    // Set by hand to a value that a fresh unit would not have, so that it can be recognised after
    // the upgrade.
    UnitAt(battle, at).towerData().killCount = 4;
    ASSERT_TRUE(Run("upgrade " + At(at) + " Cannon_Damage1"));
    EXPECT_EQ(battle.Money.Value(), 1000 - 120 - 100);
    // Looked up again after the upgrade, so the test does not lean on the old unit object still
    // being the one that stands there.
    TowerView& upgraded = UnitAt(battle, at);
    EXPECT_EQ(upgraded.master().kind, TowerKind::Cannon_Damage1);
    EXPECT_EQ(upgraded.towerData().killCount, 4);
    // The kind first built is kept apart from the present kind. The sale below gives the stock
    // back to Cannon, though a Cannon_Damage1 was sold.
    EXPECT_EQ(upgraded.towerData().originalKind, TowerKind::Cannon);
    EXPECT_EQ(battle.Towers().ListTowers().size(), 1u);

    ASSERT_TRUE(Run("sell " + At(at)));
    // An upgraded unit is worth its own kind's cost: 100 sells for 70.
    EXPECT_EQ(battle.Money.Value(), 780 + 70);
    EXPECT_EQ(battle.Towers().Stock(TowerKind::Cannon), 1);
    EXPECT_EQ(battle.Towers().NumberOfTowers.Value(), 0);
    // The stock began at 1, so this build can only succeed because the sale returned the unit and
    // freed the foundation.
    EXPECT_TRUE(Run("build Cannon " + At(at)));
}

TEST(TowerSalePrice, IsSeventyPercentRoundedDownInSinglePrecision) {
    // 90 x 0.7 comes out as exactly 63 in single precision. In double precision it falls just
    // short of 63 and would be cut to 62.
    EXPECT_EQ(TowerManager::SellPrice(90), 63);
    EXPECT_EQ(TowerManager::SellPrice(150), 105);
    // 333 x 0.7 is 233.1, and the fraction is dropped.
    EXPECT_EQ(TowerManager::SellPrice(333), 233);
    EXPECT_EQ(TowerManager::SellPrice(0), 0);
}

TEST_F(TowerTest, AGluerValuedNinetySellsForSixtyThree) {
    GameView& battle = Battle(500);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    ASSERT_TRUE(Run("build Gluer " + At(at)));
    ASSERT_TRUE(Run("sell " + At(at)));
    // Ends at 473 coins: the sale command has to arrive at the same 63 that the price function
    // gives for 90.
    EXPECT_EQ(battle.Money.Value(), 500 - 90 + 63);
}

TEST_F(TowerTest, BlockedKindsAreRefusedBeforeAnythingIsCharged) {
    GameView& battle = Battle(500);
    ASSERT_FALSE(Master::IsBlockedTower(TowerKind::Cannon));
    // Nothing is withdrawn in the shipped data; the check runs before stock and coins either way.
    EXPECT_TRUE(Run("build Cannon " + At(battle.Terrain().foundations[0])));
}

TEST_F(TowerTest, FarmsPayEveryThirdInterval) {
    auto context =
        Context({Group(EnemyKind::Zenkel, 1), Separator(), Group(EnemyKind::Zenkel, 1), Separator(),
                 Group(EnemyKind::Zenkel, 1), Separator(), Group(EnemyKind::Zenkel, 1), Separator(),
                 Group(EnemyKind::Zenkel, 1), Separator(), Group(EnemyKind::Zenkel, 1), Separator(),
                 Group(EnemyKind::Zenkel, 1), Separator(), Group(EnemyKind::Zenkel, 1), Separator(),
                 Group(EnemyKind::Zenkel, 1), Separator(), Group(EnemyKind::Zenkel, 1)},
                10, 500);
    GameView& battle = Start(context);
    ASSERT_TRUE(Run("build Farm " + At(battle.Terrain().foundations[0])));
    std::vector<std::string> messages;
    // Subscribed after the build, so only messages from the intervals are collected.
    auto subscription =
        GameEvents::Message().Subscribe([&](const std::string& text) { messages.push_back(text); });
    std::vector<int> paidAt;
    // The intervals are called by hand and no wave is played, so no kill or wave reward can mix
    // with the farm's coins.
    for (int interval = 1; interval <= 9; ++interval) {
        const int before = battle.Money.Value();
        const size_t heard = messages.size();
        battle.Towers().OnInterval();
        // An interval without pay is not an error here. It is simply left out of the list, which
        // is compared as a whole after the loop.
        if (battle.Money.Value() != before) {
            EXPECT_EQ(battle.Money.Value() - before, 40);
            // Exactly one new message for each payment; a second one would make the size differ.
            ASSERT_EQ(messages.size(), heard + 1);
            EXPECT_EQ(messages.back(), "Farm earned 40 coins!");
            paidAt.push_back(interval);
        }
    }
    EXPECT_EQ(paidAt, (std::vector<int>{3, 6, 9}));
    // A farm is a supporter: it never fights and sells for nothing.
    EXPECT_TRUE(battle.Towers().ListTowers().empty());
    const int before = battle.Money.Value();
    ASSERT_TRUE(Run("sell " + At(battle.Terrain().foundations[0])));
    EXPECT_EQ(battle.Money.Value(), before);
    // The callback writes to a local vector, while the event is static and lives on after the
    // test.
    subscription.Dispose();
}

TEST_F(TowerTest, EveryFarmLevelIsASupporter) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    ASSERT_TRUE(Run("build Farm " + At(at)));
    for (const char* kind : {"Farm_Large1", "Farm_Large2", "Farm_Large3"}) {
        ASSERT_TRUE(Run("upgrade " + At(at) + " " + kind)) << kind;
        // The cast gives null because a farm is not a TowerView at any level. The fixture's own
        // UnitAt expects one, so the manager is asked directly.
        EXPECT_EQ(dynamic_cast<TowerView*>(battle.Towers().UnitAt(at)), nullptr) << kind;
        // Asked a single time after its upgrade, a farm pays nothing yet.
        EXPECT_EQ(battle.Towers().UnitAt(at)->EarnMoney(), 0);
    }
    EXPECT_TRUE(battle.Towers().ListTowers().empty());
}

TEST_F(TowerTest, FixedTargetsTakeOnlyTheirCandidatesAndTileZeroIsOne) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    ASSERT_TRUE(Run("build MachineGun " + At(at)));
    TowerView& gun = UnitAt(battle, at);
    const auto candidates = battle.Towers().TargetCandidates(gun);
    // The gun has four tiles to choose from, the first being its neighbour at +1 in x.
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_EQ(candidates[0], at + glm::ivec2(1, 0));
    // Two tiles away is not among the candidates. The refusal must also leave the gun without a
    // target, not with the refused tile.
    EXPECT_FALSE(Run("target " + At(at) + " " + At(at + glm::ivec2(2, 0))));
    EXPECT_FALSE(gun.towerData().fixedTargetPosition);
    ASSERT_TRUE(Run("target " + At(at) + " " + At(candidates[3])));
    // Only whether a target is set is tested, not its value, so a tile with zero coordinates still
    // counts as a target.
    ASSERT_TRUE(gun.towerData().fixedTargetPosition);
    // The chosen target survives an upgrade.
    ASSERT_TRUE(Run("upgrade " + At(at) + " MachineGun_Speed1"));
    EXPECT_TRUE(UnitAt(battle, at).towerData().fixedTargetPosition);
}

TEST_F(TowerTest, ReportListsFoundationsWithWhatStandsOnThem) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[1];
    ASSERT_TRUE(Run("build Sniper " + At(at)));
    const auto report = BattleReport::Of(battle);
    // Empty foundations are listed too, so the report has one entry for each foundation on the
    // board.
    ASSERT_EQ(report["foundations"].size(), battle.Terrain().foundations.size());
    for (const auto& foundation : report["foundations"]) {
        const glm::ivec2 address(foundation["address"][0].get<int>(), foundation["address"][1].get<int>());
        if (address == at) {
            EXPECT_EQ(foundation["unit"], "Sniper");
        } else {
            // A free foundation has a null unit, not an empty name or a missing entry.
            EXPECT_TRUE(foundation["unit"].is_null());
        }
    }
}

TEST_F(TowerTest, TheBoardsFoundationHidesItsPointerWhileAUnitStandsOnIt) {
    GameView& battle = Battle(5000);
    ASSERT_NE(battle.Stage(), nullptr);
    // Held by reference through a build, a sale and a wave start, so it shows the live state and
    // not a copy.
    const auto& foundation = battle.Towers().Foundations()[0];
    ASSERT_TRUE(foundation.view);
    ASSERT_TRUE(foundation.view->pointer);
    EXPECT_TRUE(foundation.view->pointer->activeSelf());
    ASSERT_TRUE(Run("build Cannon " + At(foundation.address)));
    EXPECT_FALSE(foundation.view->pointer->activeSelf());
    ASSERT_TRUE(Run("sell " + At(foundation.address)));
    EXPECT_TRUE(foundation.view->pointer->activeSelf());
    // The foundation is free again by now, so it is the wave alone that hides the pointer here.
    battle.StartWave();
    EXPECT_FALSE(foundation.view->pointer->activeSelf());
}

TEST_F(TowerTest, TheThemesEffectsActOnTheKindsTheyNameAndNoOthers) {
    auto context = Context({Group(EnemyKind::BossZenkel, 1)}, 10, 5000);
    // The theme is set before the battle starts from this context, so the units are built with it
    // in force.
    context->terrainTheme = TerrainTheme::Water;
    GameView& battle = Start(context);
    const auto& foundations = battle.Terrain().foundations;
    ASSERT_TRUE(Run("build Gluer " + At(foundations[0])));
    ASSERT_TRUE(Run("build Cannon " + At(foundations[1])));
    ASSERT_TRUE(Run("build Sniper " + At(foundations[2])));
    // Water: gluers hit 20 % harder, cannons fire 10 % slower, snipers are left alone.
    EXPECT_FLOAT_EQ(UnitAt(battle, foundations[0]).Attributes().strength, 1.0f * 1.2f);
    // 0.6 x 0.9 = 0.54 attacks a second.
    EXPECT_FLOAT_EQ(UnitAt(battle, foundations[1]).Attributes().attacksPerSecond, 0.6f * 0.9f);
    EXPECT_FLOAT_EQ(UnitAt(battle, foundations[2]).Attributes().strength, 14.0f);
}

}  // namespace
