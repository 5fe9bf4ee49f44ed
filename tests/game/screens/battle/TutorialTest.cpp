/*
 * Plays through the guided stages and checks which message is shown after each step. Guided starts
 * a battle with a tutorial id, and Message, Text and Next then read or advance the message on
 * screen. Some messages wait for their button, others for something done in the battle, such as a
 * tile tapped, a unit built or a wave ended, so the steps must come in the order the tutorial
 * expects.
 */
#include "game/battle/BattleCommands.h"
#include "game/data/EnumText.h"
#include "game/data/GameEvents.h"
#include "game/screens/battle/TowerDetailScreenView.h"
#include "game/screens/battle/TowerListScreenView.h"
#include "game/screens/battle/TutorialManager.h"
#include "game/screens/battle/TutorlalScreenView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

class TutorialTest : public BattleScreensTest {
protected:
    // The id has to be in the context before the battle starts, because the first message is
    // expected as soon as this returns.
    Project::GameView& Guided(const std::string& id) {
        auto context =
            Context({Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)},
                    10, 5000);
        context->availableTowers = {{Project::TowerKind::Cannon, 3}};
        context->tutorialId = id;
        return StartTwoWaves(context);
    }
    // Null while no message is shown. The battle must have been started with a tutorial.
    static Project::TutorlalScreenView* Message() { return Coordinator().Tutorial()->Message(); }
    // Gives an empty string when there is no message, so a failed comparison reports a difference
    // instead of following a null pointer.
    static std::string Text() { return Message() ? Message()->messageText->text : std::string(); }
    static void Next() { Message()->nextButton->Press(); }
};

TEST_F(TutorialTest, TheFirstTutorialLeadsToTheFirstUnitAndTheStart) {
    Project::GameView& battle = Guided("Tutorial1");
    // The main screen stays hidden during the first three messages and returns with the fourth,
    // which asks for a tap.
    EXPECT_FALSE(Screen().gameObject().activeSelf());
    EXPECT_EQ(Text(), "Welcome to Zenkel TD!");
    Next();
    EXPECT_EQ(Text(), "The goal of this game is to save this castle from enemies.");
    Next();
    EXPECT_EQ(Text(), "Enemies come from here.");
    Next();
    EXPECT_EQ(Text(), "Let's start the game. Tap the circle to select a unit.");
    EXPECT_TRUE(Screen().gameObject().activeSelf());

    Project::GameEvents::TileSelected().OnNext({4, 0});
    EXPECT_EQ(Message(), nullptr);
    dynamic_cast<Project::TowerListScreenView*>(Coordinator().SubScreenView())->Entries()[0].button->Press();
    EXPECT_EQ(Text(), "Good! Tap the start button to start the wave.");
    EXPECT_TRUE(Message()->gameObject().activeSelf());

    RunFrames(1);
    // The tile now holds the cannon, so its details open. The message is hidden while that panel
    // is up, not disposed of, and comes back when the panel closes.
    Project::GameEvents::TileSelected().OnNext({4, 0});
    ASSERT_NE(dynamic_cast<Project::TowerDetailScreenView*>(Coordinator().SubScreenView()), nullptr);
    EXPECT_FALSE(Message()->gameObject().activeSelf());
    Coordinator().CloseSubScreen();
    EXPECT_TRUE(Message()->gameObject().activeSelf());

    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_EQ(Message(), nullptr);
}

TEST_F(TutorialTest, TheLastMessageClosesWhenTheBattleIsLost) {
    Project::GameView& battle = Guided("Tutorial1");
    Next();
    Next();
    Next();
    // Building by command moves the tutorial on just as buying from the list does.
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    ASSERT_NE(Message(), nullptr);
    battle.OnLose();
    EXPECT_EQ(Message(), nullptr);
}

TEST_F(TutorialTest, TheSecondTutorialAsksForAnUpgradeOnceTheFirstWaveIsWon) {
    Project::GameView& battle = Guided("Tutorial2");
    EXPECT_EQ(Text(), "This stage has two waves.\nPlay the first wave as you did in the first tutorial.");
    Next();
    // Nothing more is said until the first wave has ended, so the player has the main screen back
    // meanwhile.
    EXPECT_EQ(Message(), nullptr);
    EXPECT_TRUE(Screen().gameObject().activeSelf());
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    battle.EndWave();
    EXPECT_EQ(Text(), "Well done! To win the next wave, tap your unit and upgrade it.");
    // The upgrade is taken from the cannon's master data, so the test does not depend on which
    // unit comes next.
    const auto& successors = Project::Master::GetITowerMaster(Project::TowerKind::Cannon).successors;
    ASSERT_TRUE(Project::BattleCommands::Execute("upgrade", {"4", "0", EnumToString(successors.front())}));
    EXPECT_EQ(Message(), nullptr);
}

}  // namespace
