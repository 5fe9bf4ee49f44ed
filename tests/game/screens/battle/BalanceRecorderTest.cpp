/*
 * Checks the balance recorder in two parts: how it turns a number into text, and how its table
 * ranks towers by damage dealt. The second part books damage on the towers by hand, so the
 * expected order and total are known in advance.
 */
#include "game/battle/BattleCommands.h"
#include "game/screens/battle/BalanceRecorderScreenView.h"
#include "game/towers/TowerView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Project::BalanceRecorderScreenView;

TEST(BalanceRecorderRounding, ShowsTwentiethsWithHalvesToTheEvenNeighbour) {
    EXPECT_EQ(BalanceRecorderScreenView::GetRoundFloatValue(1.34f, 2), "1.35");
    EXPECT_EQ(BalanceRecorderScreenView::GetRoundFloatValue(2.5f / 20.0f, 2), "0.1");
    EXPECT_EQ(BalanceRecorderScreenView::GetRoundFloatValue(3.5f / 20.0f, 2), "0.2");
    EXPECT_EQ(BalanceRecorderScreenView::GetRoundFloatValue(0.0f, 2), "0");
}

TEST_F(BattleScreensTest, TheBalanceTableListsTheUnitsOfTheWaveMostDamageFirst) {
    auto context = Context(
        {Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)}, 10, 5000);
    context->availableTowers = {{Project::TowerKind::Cannon, 3}};
    context->IsStatisticTowerDamage = true;
    Project::GameView& battle = StartTwoWaves(context);
    BalanceRecorderScreenView* recorder = Coordinator().Recorder();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->statisticTable->activeSelf());
    recorder->openTableButton->Press();
    EXPECT_TRUE(recorder->statisticTable->activeSelf());
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "1", "0"}));
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    // Both towers have a row as soon as the wave starts, before any damage is booked.
    ASSERT_EQ(recorder->Rows().size(), 2u);
    Project::TowerView* second = battle.Towers().ListTowers()[1];
    // The larger amount goes to the tower listed second, so the table has to turn the list order
    // around to pass: 12 before 3, with 15 as the total.
    second->AddDealtDamage(12.0f);
    battle.Towers().ListTowers()[0]->AddDealtDamage(3.0f);
    RunFrames(2);
    EXPECT_EQ(recorder->Rows()[0].towerView.Get(), second);
    EXPECT_EQ(recorder->Rows()[0].towerItem->texts[1]->text, "12");
    EXPECT_EQ(recorder->totalDealDamage->text, "15");
}

}  // namespace
