/*
 * Puts the world map through real window input: events go onto SDL's queue one at a time with a
 * frame run after them, so the game handles one before the next arrives. Click takes a point whose
 * y counts up from the bottom, as the map's camera projects it, while Send takes raw window
 * pixels. The outcome is read from the camera rig's position and from which views exist
 * afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/screens/menu/StageEntranceView.h"
#include "game/screens/menu/WorldMapScreenView.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;

// A mouse click on a town, as a player makes it: through the window's events, the interface and
// the camera's ray into the island.
class TownTapTest : public MenuFixture {
protected:
    void SetUp() override {
        window = {1600, 720};
        MenuFixture::SetUp();
        // GTEST_SKIP returns from SetUp at once, so without a context no progress is saved, no
        // game starts and the test body does not run.
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        SaveProgress(5);
        StartGame();
    }
    // With a screen height of 720, a point at y = 500 goes out as window y 220.
    void Click(glm::vec2 at) {
        // Window coordinates run down from the top.
        const int x = static_cast<int>(at.x),
                  y = static_cast<int>(static_cast<float>(Engine::Screen::height) - at.y);
        // Press and release get a frame each; pushed together, they would both be handled in the
        // same frame.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
            RunFrames(1);
        }
        RunFrames(1);
    }
    void Send(Uint32 type, glm::ivec2 at) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the motion and button fields share memory and just the part
        // that matches the type may be filled in.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = at.x;
            event.motion.y = at.y;
            // The mask says that the left button is held during the motion, which is what makes it
            // a drag.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = at.x;
            event.button.y = at.y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&event);
        RunFrames(1);
    }
};

TEST_F(TownTapTest, ADragMovesTheMapWithThePointerAndStopsAtItsBound) {
    auto* map = One<WorldMapView>();
    ASSERT_NE(map, nullptr);
    const glm::vec3 before = map->cameraRoot->transform().position();
    // Leftwards: the map follows the pointer, so the rig moves right.
    Send(SDL_MOUSEBUTTONDOWN, {1000, 300});
    // Ten moves of 40 pixels, from the press at 1000 to 600, so the pointer travels 400 pixels in
    // small steps as a hand would move it.
    for (int x = 960; x >= 600; x -= 40) {
        Send(SDL_MOUSEMOTION, {x, 300});
    }
    Send(SDL_MOUSEBUTTONUP, {600, 300});
    const glm::vec3 after = map->cameraRoot->transform().position();
    EXPECT_GT(after.x, before.x + 5.0f);
    EXPECT_NEAR(after.z, before.z, 1e-3f);
    // The release at the end of a drag must not count as a click on a town.
    EXPECT_EQ(One<StageEntranceView>(), nullptr);
    // Far to the left edge of the island and beyond: the rig stays on its bound.
    for (int drag = 0; drag < 3; ++drag) {
        // One drag covers 1200 pixels, so three ask for 3600, enough to run into the bound.
        Send(SDL_MOUSEBUTTONDOWN, {200, 300});
        for (int x = 320; x <= 1400; x += 120) {
            Send(SDL_MOUSEMOTION, {x, 300});
        }
        Send(SDL_MOUSEBUTTONUP, {1400, 300});
    }
    // The rig has to sit on the bound itself, not merely near it.
    EXPECT_FLOAT_EQ(map->cameraRoot->transform().position().x, map->rangeCameraLeft);
}

TEST_F(TownTapTest, AClickOnTheFirstTownOpensItsEntrance) {
    auto* map = One<WorldMapView>();
    ASSERT_NE(map, nullptr);
    const glm::vec3 town = map->towns.at(0)->transform().position() + glm::vec3(0, 1, 0);
    Click(glm::vec2(map->cameraDisplay->WorldToScreenPoint(town)));
    EXPECT_NE(One<StageEntranceView>(), nullptr);
}

TEST_F(TownTapTest, AClickOnOpenGroundOpensNothing) {
    auto* map = One<WorldMapView>();
    ASSERT_NE(map, nullptr);
    // Eight units along x and four along z from the town's origin, which puts the click beside the
    // town and not on it.
    const glm::vec3 ground = map->towns.at(0)->transform().position() + glm::vec3(8, 0, 4);
    Click(glm::vec2(map->cameraDisplay->WorldToScreenPoint(ground)));
    EXPECT_EQ(One<StageEntranceView>(), nullptr);
    EXPECT_NE(One<WorldMapScreenView>(), nullptr);
}

}  // namespace
