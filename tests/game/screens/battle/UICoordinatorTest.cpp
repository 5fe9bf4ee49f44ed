/*
 * Drives the coordinator that arbitrates between one open panel, the dialogs above it and the
 * battle's pause. A test starts a two-wave battle through the fixture, acts on it with buttons,
 * keys, drags and battle commands, then reads the outcome from the coordinator, the main screen's
 * widgets, the battle and the global time scale. Panels are told apart by address. Where an object
 * may be destroyed outright, an Engine::Ref is held, which tests false once its object is gone.
 */
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleCommands.h"
#include "game/framework/ScreenLoader.h"
#include "game/screens/battle/MainScreenView.h"
#include "game/screens/battle/SupplyScreenView.h"
#include "game/screens/common/BackKey.h"
#include "tests/game/screens/battle/BattleScreensFixture.h"

namespace {

using Orvane::Core::AbstractView;
using Project::GameState;
using Project::PopupView;

// Null means either that no dialog is open or that the top one is not a PopupView, so it does not
// prove that nothing is open. Tests for that ask TopDialog() directly.
PopupView* TopPopup() {
    return dynamic_cast<PopupView*>(Project::UICoordinator::Instance()->TopDialog());
}

// A stand-in panel: any screen will do for the coordinator.
AbstractView& Panel() {
    // The tests rely on getting a distinct instance from each call, since they compare panels of
    // this one type by address.
    return *Orvane::Core::ScreenLoader::Load<Project::MainScreenView>(Project::MainScreenView::path, 5);
}

TEST_F(BattleScreensTest, OpeningAPanelClosesTheOpenOneBeforeRegisteringTheNew) {
    StartTwoWaves();
    auto& coordinator = Coordinator();
    AbstractView& list = Panel();
    coordinator.OnSubscreenCreated(list);
    AbstractView& detail = Panel();
    // Starts out non-null, so the null check below passes only if the callback ran and found no
    // panel registered.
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
    // Again a non-null start: it turns null only if reopen runs while no panel is registered.
    AbstractView* openWhenReopening = &Panel();
    // Declared before it is assigned because the lambda hands itself on as the reopen callback of
    // the panel it creates.
    std::function<void()> reopen;
    reopen = [&] {
        openWhenReopening = coordinator.SubScreenView();
        reopened = &Panel();
        coordinator.OnSubscreenCreated(*reopened, true, reopen);
    };
    AbstractView& selector = Panel();
    // The flag makes the panel mandatory, and the callback is run once the panel has been closed.
    coordinator.OnSubscreenCreated(selector, true, reopen);

    AbstractView& list = Panel();
    // False reports the refusal. The coordinator disposes the refused panel itself, so a caller
    // that gets false has lost the panel it passed in.
    EXPECT_FALSE(coordinator.OnSubscreenCreated(list));
    EXPECT_TRUE(list.disposed());
    EXPECT_EQ(coordinator.SubScreenView(), &selector);

    // A drag closes it; it comes back, registered after the closed one is gone.
    Screen().Dragged.OnNext({10.0f, 0.0f});
    EXPECT_TRUE(selector.disposed());
    // Were the closed selector still registered here, its replacement would meet the same refusal
    // as the list did above.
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
    // No unit stands yet, which keeps the button hidden until the build below.
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    ASSERT_TRUE(Project::BattleCommands::Execute("build", {"Cannon", "4", "0"}));
    EXPECT_TRUE(Screen().startButton->gameObject().activeSelf());
    AbstractView& list = Panel();
    coordinator.OnSubscreenCreated(list);
    // The unit still stands, so it is the open panel alone that hides the button again.
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    // The command is called directly because the button is hidden while the panel is open. The
    // state change it causes is what closes the panel.
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    EXPECT_TRUE(list.disposed());
    EXPECT_EQ(coordinator.SubScreenView(), nullptr);
    // The panel is gone and a unit stands, yet the button stays away because the wave is running.
    // The speed button is shown during it.
    EXPECT_FALSE(Screen().startButton->gameObject().activeSelf());
    EXPECT_TRUE(Screen().timeScaleButton->gameObject().activeSelf());
}

TEST_F(BattleScreensTest, TheSpeedButtonStepsThroughFiveSpeedsAndShowsEach) {
    Project::GameView& battle = StartTwoWaves();
    ASSERT_TRUE(Project::BattleCommands::StartWave(battle));
    std::vector<std::string> shown;
    // Five presses go once round: from speed 1 to 2, 3, 4 and 5, and then back to 1.
    for (int i = 0; i < 5; ++i) {
        Screen().timeScaleButton->Press();
        RunFrames(1);
        shown.push_back(Screen().timeScaleText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"X2", "X3", "X4", "X5", "X1"}));
}

TEST_F(BattleScreensTest, KeysStartTheWaveSetTheSpeedAndPause) {
    Project::GameView& battle = StartTwoWaves();
    // This test issues no build: the key starts the wave without the unit that the start button
    // waits for.
    PressKey(SDLK_SPACE);
    EXPECT_EQ(battle.State.Value(), GameState::Wave);
    // The digit sets its speed directly, without passing through 2 and 3 as the button does, and
    // the label has to follow.
    PressKey(SDLK_4);
    EXPECT_EQ(Engine::Time::timeScale, 4.0f);
    EXPECT_EQ(Screen().timeScaleText->text, "X4");
    PressKey(SDLK_p);
    EXPECT_TRUE(battle.IsPaused());
    ASSERT_NE(Coordinator().PauseDialog(), nullptr);
    EXPECT_EQ(TopPopup(), Coordinator().PauseDialog());
    EXPECT_EQ(Coordinator().PauseDialog()->titleText->text, "Game Paused");
    // Puts the quit question on top of the pause dialog. The next P changes nothing, Esc takes
    // away the question alone, and the P after that resumes the battle.
    Coordinator().ConfirmQuit();
    PressKey(SDLK_p);
    EXPECT_TRUE(battle.IsPaused()) << "the quit question over the pause dialog is answered first";
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(TopPopup(), Coordinator().PauseDialog());
    PressKey(SDLK_p);
    EXPECT_FALSE(battle.IsPaused());
    // Pausing must not lose the chosen speed: after the resume the time scale is 4, not 1.
    EXPECT_EQ(Engine::Time::timeScale, 4.0f);
}

// The lines of the pause dialog's middle, top to bottom.
std::vector<std::string> PauseLines() {
    // The texts keep the order in which GetComponentsInChildren() returns them, and the
    // comparisons depend on it. Without a pause dialog the result is empty, so a comparison fails
    // instead of following a null pointer.
    std::vector<std::string> lines;
    if (PopupView* pause = Project::UICoordinator::Instance()->PauseDialog()) {
        for (Engine::Text* text :
             pause->textContainer->gameObject().GetComponentsInChildren<Engine::Text>()) {
            lines.push_back(text->text);
        }
    }
    return lines;
}

TEST_F(BattleScreensTest, ThePauseDialogTellsTheStageTheWaveLivesAndCoins) {
    Project::GameView& battle = StartTwoWaves();
    PressKey(SDLK_p);
    EXPECT_EQ(PauseLines(),
              (std::vector<std::string>{"Test stage", "Wave 1 of 2 next", "Lives 10     Coins 500"}));
    // Closes the dialog and then starts the wave, after which the wave line loses its "next". The
    // dialog is opened anew once the coins are set to 320, so the test says nothing about an open
    // dialog following a change.
    PressKey(SDLK_p);
    PressKey(SDLK_SPACE);
    battle.Money.SetValue(320);
    PressKey(SDLK_p);
    EXPECT_EQ(PauseLines(),
              (std::vector<std::string>{"Test stage", "Wave 1 of 2", "Lives 10     Coins 320"}));
}

TEST_F(BattleScreensTest, EscapeClosesTheTopDialogThenThePanelThenPauses) {
    Project::GameView& battle = StartTwoWaves();
    auto& coordinator = Coordinator();
    AbstractView& list = Panel();
    // Tests false once the panel is destroyed, which a plain reference could not tell.
    Engine::Ref<AbstractView> listLeft(&list);
    coordinator.OnSubscreenCreated(list);
    coordinator.ConfirmQuit();
    // A battle's dialogs are closed by its own Esc alone, never twice by the menus' back key too.
    EXPECT_FALSE(Project::BackKey::Press());
    // The refused back key must also have left the question open for the battle's own Esc.
    ASSERT_NE(coordinator.TopDialog(), nullptr);
    // Four presses take one step each: the question closes, the panel closes, the battle pauses,
    // the battle resumes.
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
    PopupView* pause = Coordinator().PauseDialog();
    ASSERT_NE(pause, nullptr);
    Engine::Button& back = PopupButton(*pause, "Back to world");
    back.Press();
    // A double tap. Both presses together must lead to one question, with nothing left over after
    // it is answered.
    back.Press();
    PopupView* confirm = TopPopup();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm, pause);
    // at() throws on an empty container, so a popup without text fails the test instead of reading
    // past the end.
    EXPECT_EQ(confirm->textContainer->elements.at(0)->GetComponent<Engine::Text>()->text,
              "Do you really quit this stage?");
    PopupButton(*confirm, "No").Press();
    PopupButton(*confirm, "No").Press();
    RunFrames(1);
    // Fetched anew, because the dialog that comes back need not be the one that pause points to.
    PopupView* again = Coordinator().PauseDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TopPopup(), again);
    EXPECT_TRUE(battle.IsPaused());
    // Esc over the second question answers "No" as well, and back comes the pause dialog.
    PopupButton(*again, "Back to world").Press();
    PressKey(SDLK_ESCAPE);
    ASSERT_NE(Coordinator().PauseDialog(), nullptr);
    EXPECT_EQ(TopPopup(), Coordinator().PauseDialog());
    Coordinator().PauseDialog()->closeButton->Press();
    RunFrames(1);
    EXPECT_EQ(Coordinator().TopDialog(), nullptr);
    EXPECT_FALSE(battle.IsPaused());
    // The speed set before the first pause survives two rounds of asking and returning.
    EXPECT_EQ(Engine::Time::timeScale, 3.0f);
}

TEST_F(BattleScreensTest, NoToAQuitAskedOverThePauseDialogLeavesOnePauseDialog) {
    Project::GameView& battle = StartTwoWaves();
    Screen().pauseButton->Press();
    // This is the main screen's own quit button, pressed while the pause dialog is up, unlike the
    // button inside the dialog in the previous test.
    Screen().quitButton->Press();
    PopupView* confirm = TopPopup();
    ASSERT_NE(confirm, nullptr);
    PopupButton(*confirm, "No").Press();
    // A single press of this dialog's close button has to leave no dialog at all. A second pause
    // dialog underneath would then show up as TopDialog().
    PopupView* pause = TopPopup();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause, Coordinator().PauseDialog());
    pause->closeButton->Press();
    EXPECT_EQ(Coordinator().TopDialog(), nullptr);
    EXPECT_FALSE(battle.IsPaused());
}

TEST_F(BattleScreensTest, YesAndRestartActOnceHoweverFastTheyAreTapped) {
    auto context =
        Context({Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)});
    int exits = 0;
    // Counts the exits, so that a double tap on "Yes" can be told from a single one.
    context->exitCallback = [&] { ++exits; };
    Project::GameView& battle = StartTwoWaves(context);
    Screen().pauseButton->Press();
    // Kept as a reference because the same button is pressed again after the restart has begun,
    // before a frame has run.
    Engine::Button& restart = PopupButton(*Coordinator().PauseDialog(), "Restart game");
    Engine::Ref<Project::GameView> first(&battle);
    restart.Press();
    // Taken between the two presses. If the second one restarted the battle again, Instance()
    // would no longer be this object in the check below.
    Engine::Ref<Project::GameView> restarted(Project::GameView::Instance());
    restart.Press();
    RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(Project::GameView::Instance(), restarted.Get());
    Project::GameView& second = *restarted;
    // The restart was chosen in a paused battle, and the pause must not carry over into the new
    // one.
    EXPECT_FALSE(second.IsPaused());

    Screen().quitButton->Press();
    PopupView* confirm = TopPopup();
    ASSERT_NE(confirm, nullptr);
    PopupButton(*confirm, "Yes").Press();
    PopupButton(*confirm, "Yes").Press();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(second.disposed());
}

}  // namespace
