/*
 * Draws the exercise entrance and the endless screen and checks them by colour instead of by
 * comparing whole pictures. Each test sets the progress, creates the view, runs a few frames and
 * measures with Share how much of a rectangle has an expected colour. Rectangles are fractions of
 * the picture, so the same numbers serve both window sizes. Thresholds are shares of the area,
 * which leaves room for text and edges.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/data/Master.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/menu/EndlessModeView.h"
#include "game/screens/menu/ExerciseEntranceView.h"
#include "game/stages/GameContext.h"
#include "tests/game/story/RenderedGameFixture.h"

using namespace Project;

namespace {

class MenuScreensRenderTest : public RenderedGameFixture {
protected:
    void SetUp() override {
        RenderedGameFixture::SetUp();
        Master::LoadTowerMasterDataset();
    }
    void TearDown() override {
        RenderedGameFixture::TearDown();
        // Exercises are shared between tests, so they are loaded afresh for whatever runs next.
        GameContext::LoadStageDataset();
    }
    // Share of the picture's pixels in a rectangle (fractions of its size) that are about `color`.
    static float Share(const Engine::Image& image, glm::vec4 area, Engine::Color color) {
        // The area holds left, low y, right and high y, with y counted from the bottom: 0.1 to 0.3
        // is the lower part of the screen. At 1600 by 720, x from 0.7 to 0.9 covers columns 1120
        // to 1439.
        int hits = 0, all = 0;
        for (int y = int(area.y * image.height); y < int(area.w * image.height); ++y) {
            for (int x = int(area.x * image.width); x < int(area.z * image.width); ++x) {
                const Engine::Color c = image.GetPixel(x, y);
                // The three channel differences are added up and alpha is ignored. Differences of
                // 0.05, 0.04 and 0.02 make 0.11 and count; three of 0.05 make 0.15 and do not.
                hits += std::abs(c.r - color.r) + std::abs(c.g - color.g) + std::abs(c.b - color.b) < 0.12f
                            ? 1
                            : 0;
                ++all;
            }
        }
        // A rectangle without pixels gives 0 instead of a division by zero.
        return all ? float(hits) / float(all) : 0.0f;
    }
};

TEST_P(MenuScreensRenderTest, ExerciseEntranceShowsMapStocksAndEnter) {
    // Recording levels 0 to 5 makes exercise 6 the one on show.
    for (int i = 0; i < 6; ++i) {
        DataRecorder::SetBestExerciseLevel(i);
    }
    ExerciseEntranceView::Create();
    RunFrames(3);
    const Engine::Image picture = Picture("exercise-entrance");
    // The green "Enter" button at the lower right, the cream map frame on the left.
    EXPECT_GT(Share(picture, {0.7f, 0.1f, 0.9f, 0.3f}, Engine::Color(0.235f, 0.702f, 0.443f)), 0.2f);
    EXPECT_GT(Share(picture, {0.08f, 0.2f, 0.5f, 0.8f}, Engine::Color(0.957f, 0.922f, 0.847f)), 0.02f);
}

TEST_P(MenuScreensRenderTest, ExerciseEntranceWithEverythingDone) {
    for (int i = 0; i < static_cast<int>(GameContext::exercises().size()); ++i) {
        DataRecorder::SetBestExerciseLevel(i);
    }
    ExerciseEntranceView::Create();
    RunFrames(3);
    const Engine::Image picture = Picture("exercise-completed");
    EXPECT_GT(Share(picture, {0.3f, 0.35f, 0.7f, 0.6f}, Engine::Color(0.957f, 0.922f, 0.847f)), 0.3f);
}

TEST_P(MenuScreensRenderTest, EndlessScreenFoldedAndOpen) {
    DataRecorder::SetBestEndlessLevel(23);
    EndlessModeView& view = EndlessModeView::Create();
    RunFrames(3);
    const Engine::Image folded = Picture("endless");
    view.leaderboardButton->Press();
    RunFrames(2);
    const Engine::Image open = Picture("endless-leaderboard");
    // The open panel covers the right half under the leaderboard bar.
    const glm::vec4 panel{0.62f, 0.3f, 0.9f, 0.45f};
    const Engine::Color panelColor(0.227f, 0.290f, 0.416f);
    // The folded picture is the control: without it, a background of a similar colour could
    // satisfy the check on the open panel.
    EXPECT_LT(Share(folded, panel, panelColor), 0.05f);
    EXPECT_GT(Share(open, panel, panelColor), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreensRenderTest,
                         ::testing::Values(glm::ivec2(1600, 720), glm::ivec2(2400, 1080)), SizeName);

}  // namespace
