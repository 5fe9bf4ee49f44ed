#include <SDL2/SDL.h>

#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "game/battle/BattleCommands.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/battle/ConfirmDialogView.h"
#include "game/screens/battle/MainScreenView.h"
#include "game/screens/battle/PauseDialogView.h"
#include "game/screens/battle/SupplyScreenView.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Orvane::Core::AbstractView;
using Project::GameState;

// A stand-in panel: any screen will do for the coordinator.
AbstractView& Panel() {
    return *Orvane::Core::ScreenLoader::Load<Project::MainScreenView>(Project::MainScreenView::path, 5);
}

TEST_F(BattleScreensTest, OpeningAPanelClosesTheOpenOneBeforeRegisteringTheNew) {
    StartTwoWaves();
    auto& coordinator = Coordinator();
    AbstractView& list = Panel();
    coordinator.OnSubscreenCreated(list);
    AbstractView& detail = Panel();
    AbstractView* openWhenClosed = &detail;
    auto watch = coordinator.SubscreenClosed.Subscribe([&] { openWhenClosed = coordinator.SubScreenView(); });
    ASSERT_TRUE(coordinator.OnSubscreenCreated(detail));
    EXPECT_TRUE(list.disposed());
    // The old panel was unregistered when its close was announced, so whoever reacts to the close
    // (deselecting, moving the camera) never sees two panels.
    EXPECT_EQ(openWhenClosed, nullptr);
    EXPECT_EQ(coordinator.SubScreenView(), &detail);
}

TEST_F(BattleScreensTest, AMandatoryPanelCannotBeDisplacedAndReopensOnlyOnceUnregistered) {
    StartTwoWaves();
    auto& coordinator = Coordinator();
    AbstractView* reopened = nullptr;
    AbstractView* openWhenReopening = &Panel();
    std::function<void()> reopen;
    reopen = [&] {
        openWhenReopening = coordinator.SubScreenView();
        reopened = &Panel();
        coordinator.OnSubscreenCreated(*reopened, true, reopen);
    };
    AbstractView& selector = Panel();
    coordinator.OnSubscreenCreated(selector, true, reopen);

    AbstractView& list = Panel();
    EXPECT_FALSE(coordinator.OnSubscreenCreated(list));
    EXPECT_TRUE(list.disposed());
    EXPECT_EQ(coordinator.SubScreenView(), &selector);

    // A drag closes it; it comes back, registered after the closed one is gone.
    Screen().Dragged.OnNext({10.0f, 0.0f});
    EXPECT_TRUE(selector.disposed());
    EXPECT_EQ(openWhenReopening, nullptr);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(coordinator.SubScreenView(), reopened);
}

TEST_F(BattleScreensTest, AStateChangeClosesTheOpenPanelAndTheStartButtonWaitsForAUnitAndNoPanel) {
    auto context =
        Context({Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)});
    context->availableTowers = {{Project::TowerKind::Cannon, 1}};
    Project::GameView& battle = StartTwoWaves(context);
    auto& coordinator = Coordinator();
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    EXPECT_TRUE(Screen().startButton->gameObject().activeSelf());
    AbstractView& list = Panel();
    coordinator.OnSubscreenCreated(list);
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_TRUE(list.disposed());
    EXPECT_EQ(coordinator.SubScreenView(), nullptr);
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    EXPECT_TRUE(Screen().timeScaleButton->gameObject().activeSelf());
}

TEST_F(BattleScreensTest, TheSpeedButtonStepsThroughFiveSpeedsAndShowsEach) {
    Project::GameView& battle = StartTwoWaves();
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        Screen().timeScaleButton->Press();
        RunFrames(1);
        shown.push_back(Screen().timeScaleText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"X2", "X3", "X4", "X5", "X1"}));
}

TEST_F(BattleScreensTest, KeysStartTheWaveSetTheSpeedAndPause) {
    Project::GameView& battle = StartTwoWaves();
    PressKey(SDLK_SPACE);
    EXPECT_EQ(battle.State.Value(), GameState::Wave);
    PressKey(SDLK_4);
    EXPECT_EQ(Engine::Time::timeScale, 4.0f);
    EXPECT_EQ(Screen().timeScaleText->text, "X4");
    PressKey(SDLK_p);
    EXPECT_TRUE(battle.IsPaused());
    EXPECT_NE(dynamic_cast<Project::PauseDialogView*>(Coordinator().TopDialog()), nullptr);
    PressKey(SDLK_p);
    EXPECT_FALSE(battle.IsPaused());
    EXPECT_EQ(Engine::Time::timeScale, 4.0f);
}

TEST_F(BattleScreensTest, EscapeClosesTheTopDialogThenThePanelThenPauses) {
    Project::GameView& battle = StartTwoWaves();
    auto& coordinator = Coordinator();
    AbstractView& list = Panel();
    Engine::Ref<AbstractView> listLeft(&list);
    coordinator.OnSubscreenCreated(list);
    coordinator.ConfirmQuit();
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(coordinator.TopDialog(), nullptr);
    EXPECT_TRUE(listLeft);
    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(listLeft);
    EXPECT_FALSE(battle.IsPaused());
    PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(battle.IsPaused());
    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(battle.IsPaused());
}

TEST_F(BattleScreensTest, BackToWorldThenNoReturnsToThePauseDialog) {
    Project::GameView& battle = StartTwoWaves();
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    Project::BattleCommands::SetSpeed(battle, 3);
    Screen().pauseButton->Press();
    auto* pause = dynamic_cast<Project::PauseDialogView*>(Coordinator().TopDialog());
    ASSERT_NE(pause, nullptr);
    pause->backButton->Press();
    auto* confirm = dynamic_cast<Project::ConfirmDialogView*>(Coordinator().TopDialog());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->messageText->text, "Do you really quit this stage?");
    confirm->noButton->Press();
    confirm->noButton->Press();
    RunFrames(1);
    auto* again = dynamic_cast<Project::PauseDialogView*>(Coordinator().TopDialog());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(battle.IsPaused());
    again->closeButton->Press();
    EXPECT_FALSE(battle.IsPaused());
    EXPECT_EQ(Engine::Time::timeScale, 3.0f);
}

TEST_F(BattleScreensTest, NoToAQuitAskedOverThePauseDialogLeavesOnePauseDialog) {
    Project::GameView& battle = StartTwoWaves();
    Screen().pauseButton->Press();
    Screen().quitButton->Press();
    auto* confirm = dynamic_cast<Project::ConfirmDialogView*>(Coordinator().TopDialog());
    ASSERT_NE(confirm, nullptr);
    confirm->noButton->Press();
    auto* pause = dynamic_cast<Project::PauseDialogView*>(Coordinator().TopDialog());
    ASSERT_NE(pause, nullptr);
    pause->closeButton->Press();
    EXPECT_EQ(Coordinator().TopDialog(), nullptr);
    EXPECT_FALSE(battle.IsPaused());
}

TEST_F(BattleScreensTest, YesLeavesOnceHoweverFastItIsTapped) {
    auto context =
        Context({Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)});
    int exits = 0;
    context->exitCallback = [&] { ++exits; };
    Project::GameView& battle = StartTwoWaves(context);
    Screen().quitButton->Press();
    auto* confirm = dynamic_cast<Project::ConfirmDialogView*>(Coordinator().TopDialog());
    ASSERT_NE(confirm, nullptr);
    confirm->yesButton->Press();
    confirm->yesButton->Press();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(battle.disposed());
}

}  // namespace
