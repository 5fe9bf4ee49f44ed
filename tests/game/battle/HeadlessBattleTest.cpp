/*
 * Starts battles by stage name through HeadlessBattle::Start and checks both the refusals and one
 * whole lost battle. A refused start returns false with the reason in the error string and leaves
 * no GameView. A successful one is driven by app->Run until the battle asks to quit; the GameView
 * and its BattleReport are then read for the outcome.
 */
#include <gtest/gtest.h>

#include "game/battle/BattleReport.h"
#include "game/battle/HeadlessBattle.h"
#include "game/data/Master.h"
#include "game/stages/BattleStarter.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using namespace Project;

class HeadlessBattleTest : public BattleTest {
protected:
    void TearDown() override {
        // SetFactory is static, so a factory left in place would reach the tests that run after
        // this one.
        BattleStarter::SetFactory(nullptr);
        BattleTest::TearDown();
    }
};

TEST_F(HeadlessBattleTest, UnknownStagesAndDifficultiesAreClearErrors) {
    std::string error;
    EXPECT_FALSE(HeadlessBattle::Start(*app, {"stage-99", 0, false}, error));
    EXPECT_NE(error.find("unknown stage 'stage-99'"), std::string::npos) << error;
    // Exercises are numbered from 0 to 11, so 12 is the first number past the end.
    EXPECT_FALSE(HeadlessBattle::Start(*app, {"exercise-12", 0, false}, error));
    EXPECT_NE(error.find("exercise-0 to exercise-11"), std::string::npos) << error;
    EXPECT_FALSE(HeadlessBattle::Start(*app, {"exercise-x", 0, false}, error));
    EXPECT_FALSE(HeadlessBattle::Start(*app, {"stage-01", 3, false}, error));
    EXPECT_NE(error.find("unknown difficulty 3"), std::string::npos) << error;
    // A refused start must not leave a half-made battle behind.
    EXPECT_EQ(GameView::Instance(), nullptr);
}

// With no units every enemy walks in: the battle is lost, and the lives lost are exactly the
// penalties of the enemies that arrived.
TEST_F(HeadlessBattleTest, StageOneWithNoUnitsIsLostToThePenaltiesOfTheArrivals) {
    std::string error;
    ASSERT_TRUE(HeadlessBattle::Start(*app, {"stage-01", 0, true}, error)) << error;
    GameView* battle = GameView::Instance();
    ASSERT_NE(battle, nullptr);
    app->Run(20000);
    ASSERT_TRUE(app->quitRequested()) << "the battle ended by itself";
    EXPECT_EQ(battle->State.Value(), GameState::Lose);
    // The last arrival may cost more than the lives left, so life can end below zero.
    EXPECT_LE(battle->Life.Value(), 0);
    int penalties = 0;
    for (const auto& [kind, count] : battle->Enemies().ArrivedByKind()) {
        penalties += Master::GetEnemyMaster(kind)->penalty * count;
    }
    EXPECT_GT(penalties, 0);
    // Life is not clamped at zero, or this would fail: 2 lives left and a penalty of 5 give -3,
    // and the full 5 count.
    EXPECT_EQ(battle->Context().life - battle->Life.Value(), penalties);
    const auto report = BattleReport::Of(*battle);
    EXPECT_EQ(report["result"], "lose");
    EXPECT_EQ(report["livesLost"], penalties);
    EXPECT_EQ(report["kills"].size(), 0u);
    EXPECT_EQ(report["foundations"].size(), battle->Terrain().foundations.size());
}

}  // namespace
