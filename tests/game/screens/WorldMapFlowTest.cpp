/*
 * Follows the player from the world map to a stage's entrance, into a battle and back. No battle
 * is played here: the fixture collects the start requests, and the tests act as the battle by
 * calling a request's onCreated, resultCallback and exitCallback themselves. The later tests cover
 * the footer bar and the welcome guide it opens. Handlers run inside the call that triggers them,
 * while replaced screens are looked for after at least one frame.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/battle/LoadingScreenView.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/common/PopupView.h"
#include "game/screens/menu/BattleLaunch.h"
#include "game/screens/menu/FooterView.h"
#include "game/screens/menu/ScreenRoutes.h"
#include "game/screens/menu/StageEntranceView.h"
#include "game/screens/menu/WelcomeScreenView.h"
#include "game/screens/menu/WorldMapScreenView.h"
#include "game/stages/GameContext.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;

// Map() and Entrance() look their view up anew on each call and dereference it unchecked. Call
// them while that screen is live, and do not keep the reference across a screen change, because
// going back builds another view.
class WorldMapFlowTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SaveProgress(5);
        StartGame();
    }
    WorldMapView& Map() { return *One<WorldMapView>(); }

    // Taps the first town where the camera shows it: through the sensor and a ray into the scene.
    void TapFirstTown() {
        TownView& town = *Map().towns.at(0);
        Engine::Camera& camera = *Map().cameraDisplay;
        Engine::PointerEventData tap;
        // The projected point is used as it is, because the sensor gets the tap directly and not
        // as a window event whose y runs down.
        tap.position = glm::vec2(camera.WorldToScreenPoint(town.transform().position() + glm::vec3(0, 1, 0)));
        Map().sensor->OnPointerClick(tap);
        RunFrames(1);
    }
    StageEntranceView& Entrance() { return *One<StageEntranceView>(); }
};

TEST_F(WorldMapFlowTest, ExercisesPastShowTheWorldMapWithItsFirstTownOnly) {
    ASSERT_NE(One<WorldMapScreenView>(), nullptr);
    ASSERT_EQ(Map().towns.size(), 1u);
    EXPECT_EQ(Map().towns[0]->titleText->text, GameContext::List()[0]->title);
    // The red flag marks a town that is not yet won; after a win the blue one is active.
    EXPECT_TRUE(Map().towns[0]->redFlag->activeSelf());
    EXPECT_EQ(Map().towns[0]->MedalCount(), 0);
    EXPECT_FALSE(DataManager<LocalData>::Data().player.stageListMode);
}

TEST_F(WorldMapFlowTest, ATappedTownOpensItsEntranceWithOnlyEnter) {
    TapFirstTown();
    ASSERT_NE(One<StageEntranceView>(), nullptr);
    EXPECT_EQ(One<WorldMapScreenView>(), nullptr);
    EXPECT_EQ(Entrance().titleText->text, GameContext::List()[0]->title);
    auto& buttons = Entrance().startButtons;
    EXPECT_TRUE(buttons[0]->IsInteractable());
    EXPECT_EQ(buttons[0]->GetComponentInChildren<Engine::Text>()->text, "Enter");
    EXPECT_FALSE(buttons[1]->IsInteractable());
    EXPECT_FALSE(buttons[2]->IsInteractable());
    // A medal at half opacity has not been earned, and with fresh stage results that holds for the
    // whole row.
    for (auto& medal : Entrance().medals) {
        EXPECT_FLOAT_EQ(medal->color.a, 0.5f);
    }
    EXPECT_FALSE(Entrance().enemyContainer->elements.empty());
}

TEST_F(WorldMapFlowTest, ADoubleTapOnEnterStartsOneBattleAndTheBattleTakesOver) {
    TapFirstTown();
    auto& enter = *Entrance().startButtons[0];
    // Two calls with no frame in between, as in a fast double tap. The entrance has to refuse the
    // second one itself, before any screen change could remove the button.
    enter.onClick.Invoke();
    enter.onClick.Invoke();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].context->difficulty, 0);
    EXPECT_TRUE(requests[0].withLoadingScreen);
    // Reporting the battle as created is what lets the entrance go; it is gone one frame later.
    requests[0].onCreated();
    RunFrames(1);
    EXPECT_EQ(One<StageEntranceView>(), nullptr);
    // The battle's exit goes back to the world map.
    requests[0].context->exitCallback();
    RunFrames(1);
    EXPECT_EQ(All<WorldMapScreenView>().size(), 1u);
}

// Runs the same test once per start failure, with the parameter handed to the fixture's failWith
// before Enter is pressed.
class FailedStartTest : public WorldMapFlowTest, public testing::WithParamInterface<std::string> {};

TEST_P(FailedStartTest, LeavesThePlayerOnTheEntranceWithAPopup) {
    failWith = GetParam();
    TapFirstTown();
    Entrance().startButtons[0]->onClick.Invoke();
    RunFrames(1);
    ASSERT_NE(One<StageEntranceView>(), nullptr);
    PopupView* popup = One<PopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->text, BattleLaunch::failedTitle);
    // Enter and close have to work again after the failure, or the player would be stuck on the
    // entrance.
    EXPECT_TRUE(Entrance().startButtons[0]->IsInteractable());
    EXPECT_TRUE(Entrance().closeButton->IsInteractable());
    // The player can try again.
    failWith.clear();
    Entrance().startButtons[0]->onClick.Invoke();
    // The failed attempt was recorded as well, so the retry brings the count to two.
    EXPECT_EQ(requests.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedStartTest, testing::Values("throw", "The board could not be read"));

TEST_F(WorldMapFlowTest, EscClosesTheEntranceBackToTheWorldMap) {
    TapFirstTown();
    EXPECT_TRUE(BackKey::Press());
    RunFrames(1);
    EXPECT_EQ(One<StageEntranceView>(), nullptr);
    // Exactly one map: coming back must not leave a second one alive beside it.
    EXPECT_EQ(All<WorldMapScreenView>().size(), 1u);
}

TEST_F(WorldMapFlowTest, AWonStageShowsItsMedalAndOpensTheNextTown) {
    TapFirstTown();
    Entrance().startButtons[0]->onClick.Invoke();
    // The calls keep the order of a battle: created, result, exit. The result comes before the
    // exit because the map that the exit brings up shows the medal, the flag and the second town
    // that follow from it.
    requests[0].onCreated();
    GameResultData won;
    won.result = true;
    requests[0].context->resultCallback(won);
    requests[0].context->exitCallback();
    RunFrames(1);
    ASSERT_EQ(Map().towns.size(), 2u);
    EXPECT_EQ(Map().towns[0]->MedalCount(), 1);
    EXPECT_TRUE(Map().towns[0]->blueFlag->activeSelf());
    // The line between the two towns has points in between, so it counts more than its two ends.
    EXPECT_EQ(Map().lineDrawer->positionCount() > 2, true);
}

// Three presses come in one frame, the last on a different button. The first one starts the switch
// and the other two must be ignored while it runs.
TEST_F(WorldMapFlowTest, AFooterSwitchActsOnce) {
    FooterView& footer = *One<FooterView>();
    footer.mainButtons[1]->onClick.Invoke();
    footer.mainButtons[1]->onClick.Invoke();
    footer.returnButton->onClick.Invoke();
    EXPECT_EQ(All<LoadingScreenView>().size(), 1u);
    // The new map is built while the old one still exists, so two are expected here. Had a later
    // press acted too, there would be more; after the forty frames the old map and the loading
    // screen are gone.
    EXPECT_EQ(All<WorldMapScreenView>().size(), 2u);
    RunFrames(40);
    EXPECT_EQ(All<LoadingScreenView>().size(), 0u);
    EXPECT_EQ(All<WorldMapScreenView>().size(), 1u);
}

TEST_F(WorldMapFlowTest, AFooterTargetNotInTheBuildSaysSoAndKeepsTheBar) {
    // With the routes reset, the footer has no screen to go to for this button. It must then show
    // a popup, start no loading screen and leave its buttons usable.
    ScreenRoutes::ResetForTests();
    FooterView& footer = *One<FooterView>();
    footer.mainButtons[2]->onClick.Invoke();
    EXPECT_NE(One<PopupView>(), nullptr);
    EXPECT_EQ(All<LoadingScreenView>().size(), 0u);
    EXPECT_TRUE(footer.mainButtons[1]->IsInteractable());
}

TEST_F(WorldMapFlowTest, TheWelcomeGuideIsSavedAsSeenWhenShown) {
    FooterView& footer = *One<FooterView>();
    EXPECT_TRUE(footer.ShowWelcomeScreenOnce());
    EXPECT_TRUE(footer.welcomeScreen->gameObject().activeSelf());
    EXPECT_EQ(footer.welcomeScreen->messateText->text, "Welcome to Zenkel TD!");
    // As after a quit: the next launch reads the saved record.
    DataManager<LocalData>::Clear();
    EXPECT_TRUE(DataRecorder::CheckExperiencedOneTiemEvent(FooterView::welcomeEvent));
    EXPECT_FALSE(footer.ShowWelcomeScreenOnce());
}

// The first press points finger 0 at footer button 0 and enlarges that button to 1.25, the second
// moves on to finger 1 and button 1, and the third closes the guide.
TEST_F(WorldMapFlowTest, TheWelcomeGuideWalksItsThreeMessagesAndCloses) {
    FooterView& footer = *One<FooterView>();
    footer.ShowWelcomeScreen();
    auto& guide = *footer.welcomeScreen;
    guide.nextButton->onClick.Invoke();
    EXPECT_TRUE(guide.fingers[0]->activeSelf());
    EXPECT_FLOAT_EQ(footer.mainButtons[0]->transform().localScale().x, 1.25f);
    guide.nextButton->onClick.Invoke();
    EXPECT_FALSE(guide.fingers[0]->activeSelf());
    EXPECT_TRUE(guide.fingers[1]->activeSelf());
    EXPECT_FLOAT_EQ(footer.mainButtons[1]->transform().localScale().x, 1.25f);
    guide.nextButton->onClick.Invoke();
    EXPECT_TRUE(guide.disposed());
}

}  // namespace
