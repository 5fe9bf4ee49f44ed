/*
 * Draws the story scenes at two screen sizes and checks a few telling pixels, while the saved
 * pictures allow a look at the rest. Each test creates a scene, runs to a chosen moment in game
 * seconds, then measures brightness in a region given as a share of the picture, so the same check
 * fits both sizes. Pixel rows count from the bottom.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/story/DramaView.h"
#include "game/story/StoryDirector.h"
#include "tests/game/story/RenderedGameFixture.h"

using namespace Project;

namespace {

// Game time runs four times as fast, so a scene's seconds cost a quarter of the drawn frames.
class StoryRenderTest : public RenderedGameFixture {
protected:
    void SetUp() override {
        RenderedGameFixture::SetUp();
        Engine::Time::timeScale = speed;
    }
    // The time scale is static, so it must be put back or later tests would run fast as well.
    void TearDown() override {
        Engine::Time::timeScale = 1.0f;
        RenderedGameFixture::TearDown();
    }
    // Takes game seconds: 3.5 seconds at speed 4 are 0.875 drawn seconds, or 53 frames.
    void RunSeconds(float seconds) { RunFrames(Frames(seconds / speed)); }
    static constexpr float speed = 4.0f;
};

TEST_P(StoryRenderTest, EarthRisesFromBlackUnderItsFleet) {
    DramaView::Create(DramaKind::Earth, 0);
    RunFrames(2);
    const Engine::Image black = Picture("story-earth-start");
    EXPECT_LT(Brightness(black.GetPixel(black.width / 2, black.height / 4)), 0.05f);
    RunSeconds(3.5f);
    const Engine::Image earth = Picture("story-earth");
    // Ocean or land fills the lower middle; the sky above is night.
    const Engine::Color ground = earth.GetPixel(earth.width / 2, earth.height / 6);
    EXPECT_GT(ground.b + ground.g, 0.4f);
    EXPECT_LT(Brightness(earth.GetPixel(earth.width / 10, earth.height - 4)), 0.15f);
}

TEST_P(StoryRenderTest, TheCrewWalksUpAndTheBossNamesThePlanet) {
    DramaView::Create(DramaKind::InsideOfUfo, 0);
    RunSeconds(3.0f);
    Picture("story-ufo-hall");
    RunSeconds(4.5f);
    Picture("story-ufo-door");
    // The three runs add up to 13.5 of the scene's 15 seconds, when the planet's name is on
    // screen.
    RunSeconds(6.0f);
    const Engine::Image end = Picture("story-ufo-planet");
    // The white line of text at the bottom middle.
    int white = 0;
    for (int y = 0; y < end.height / 4; ++y) {
        for (int x = end.width / 3; x < end.width * 2 / 3; ++x) {
            white += Brightness(end.GetPixel(x, y)) > 0.95f ? 1 : 0;
        }
    }
    EXPECT_GT(white, 200);
}

TEST_P(StoryRenderTest, TheFleetDescendsAndTheVeilCloses) {
    DramaView::Create(DramaKind::Earth, 1);
    RunSeconds(1.8f);
    Picture("story-descent");
    // At 5.8 of 6 seconds the veil is closed but the scene is still there; once it ends, its
    // overlay goes too.
    RunSeconds(4.0f);
    const Engine::Image closed = Picture("story-descent-end");
    EXPECT_LT(Brightness(closed.GetPixel(closed.width / 2, closed.height / 2)), 0.05f);
}

TEST_P(StoryRenderTest, TheSkipButtonSitsInTheTopRightCorner) {
    StoryDirector::Play([] {});
    RunSeconds(4.0f);
    const Engine::Image picture = Picture("story-skip");
    // The button's light panel over the night sky.
    float light = 0.0f;
    // Searches a strip near the top right for its brightest pixel, so neither the button's exact
    // place nor its dark parts matter.
    for (int y = picture.height * 88 / 100; y < picture.height * 96 / 100; ++y) {
        for (int x = picture.width * 90 / 100; x < picture.width * 97 / 100; ++x) {
            light = std::max(light, Brightness(picture.GetPixel(x, y)));
        }
    }
    EXPECT_GT(light, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoryRenderTest,
                         ::testing::Values(glm::ivec2(1600, 720), glm::ivec2(2400, 1080)), SizeName);

}  // namespace
