/*
 * Walks through the menu screens in one run of the game and writes a picture of each. Every step
 * leads to the next: the test clicks as a player would, runs frames so that closed views
 * disappear, and calls Shoot. One returns null when two views of a type are alive, so each popup
 * or screen has to be closed before the next of its kind opens. The pictures are not compared with
 * anything; a test fails when one is not finished or reports an error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/GraphicsSystem.h"
#include "game/battle/LoadingScreenFactory.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/common/PopupFactory.h"
#include "game/screens/common/PopupView.h"
#include "game/screens/menu/FooterView.h"
#include "game/screens/menu/StageEntranceView.h"
#include "game/screens/menu/StageListScreenFactory.h"
#include "game/screens/menu/WelcomeScreenView.h"
#include "game/screens/menu/WorldMapScreenFactory.h"
#include "game/screens/menu/WorldMapScreenView.h"
#include "game/stages/GameContext.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;

// Draws every menu screen at the two window sizes players meet most, as pictures to look at
// (kept in $ZENKEL_PICTURES when set). Each must be drawn and written.
class MenuPicturesTest : public MenuFixture, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which reads it to decide whether graphics are
        // installed at all.
        window = GetParam();
        MenuFixture::SetUp();
        if (!graphics) {
            // Skipping here also skips the test body, so Shoot can use graphics without checking
            // it.
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        const char* kept = std::getenv("ZENKEL_PICTURES");
        pictures = kept ? std::filesystem::path(kept) : std::filesystem::path(testing::TempDir());
        std::filesystem::create_directories(pictures);
    }
    void Shoot(const std::string& name) {
        // The width in the name keeps the two sizes apart, as in title-1600.png and
        // title-2400.png.
        const auto file = pictures / (name + "-" + std::to_string(GetParam().x) + ".png");
        graphics->RequestScreenshot(file, 0);
        // The result can be read only after frames have run. Each picture therefore also moves the
        // game on by two frames.
        RunFrames(2);
        const auto& shot = graphics->screenshots().back();
        EXPECT_TRUE(shot.done && shot.error.empty()) << file << ": " << shot.error;
    }

    std::filesystem::path pictures;
};

TEST_P(MenuPicturesTest, EveryMenuScreen) {
    // A single frame, because the default of three would already have left the title.
    StartGame(1);
    Shoot("title");
    RunFrames(2);
    Shoot("worldmap-fresh");
    One<WorldMapScreenView>()->Dispose();
    RunFrames(1);
    // Also drops the progress in memory, so the results recorded next are added to the saved level
    // 5.
    SaveProgress(5);
    DataRecorder::SetWorldGameResult(GameContext::List()[0]->stageId, 0, 0, DataRecorder::Clock::now(), {});
    DataRecorder::SetWorldGameResult(GameContext::List()[0]->stageId, 1, 0, DataRecorder::Clock::now(), {});
    DataRecorder::SetWorldGameResult(GameContext::List()[1]->stageId, 0, 0, DataRecorder::Clock::now(), {});
    WorldMapScreenFactory::Instantiate(false, false, 1);
    RunFrames(2);
    Shoot("worldmap");
    One<WorldMapView>()->towns.at(0)->Click();
    RunFrames(2);
    Shoot("entrance");
    One<StageEntranceView>()->enemiesScroller->NextPage();
    // Gives the scroller time to reach the second page before the picture is taken.
    RunFrames(30);
    Shoot("entrance-page2");
    // The factory passes this text to onFailed, and the popup that results is the subject of the
    // next picture.
    failWith = "The stage's board could not be read.";
    One<StageEntranceView>()->startButtons[0]->onClick.Invoke();
    Shoot("battle-failed");
    One<PopupView>()->Close();
    RunFrames(1);
    One<StageEntranceView>()->closeButton->onClick.Invoke();
    RunFrames(2);
    One<WorldMapScreenView>()->stageListButton->onClick.Invoke();
    RunFrames(2);
    Shoot("stagelist");
    PopupFactory::Instantiate(
        PopupContext().SetText(StageListScreenView::lockedMessage).SetCloseButton(nullptr), false);
    Shoot("popup");
    One<PopupView>()->closeButton->onClick.Invoke();
    RunFrames(1);
    One<FooterView>()->ShowWelcomeScreen();
    Shoot("welcome");
    One<FooterView>()->welcomeScreen->nextButton->onClick.Invoke();
    Shoot("welcome-2");
    auto& loading = LoadingScreenFactory::Instantiate("Loading data");
    Shoot("loading");
    // The loading screen and the stage list are removed first so that they do not appear in the
    // exercise list's picture.
    loading.Dispose();
    One<StageListScreenView>()->Dispose();
    RunFrames(1);
    Main::TutorialList();
    Shoot("exercise-list");
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuPicturesTest,
                         testing::Values(glm::ivec2(1600, 720), glm::ivec2(2400, 1080)));

}  // namespace
