/*
 * Plays a parsed script through a headless app and records what Input reports in each frame. The
 * player feeds Input in the Input phase, a second hook reads it back in Update, and BeginFrame at
 * the end of the frame prepares Input for the next one. The test then compares single frames of
 * that recording with the script.
 */
#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "tests/support/HeadlessTest.h"

namespace {

// What game code saw of the pointer, keys and wheel in one frame.
struct Seen {
    int touches = 0;
    // Canceled and -1 mark a frame without a touch, since Play overwrites them when there is one.
    Engine::TouchPhase phase = Engine::TouchPhase::Canceled;
    glm::vec2 position{-1.0f};
    bool spaceDown = false, spaceUp = false;
    float wheel = 0;
};

class ScriptPlayerTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::Input::Reset();
        // Half the 2400 x 1080 reference size of scripts, so a missing conversion shows up in the
        // positions.
        Engine::Screen::width = 1200;
        Engine::Screen::height = 540;
    }
    void TearDown() override {
        Engine::Input::Reset();
        Engine::Screen::width = 2400;
        Engine::Screen::height = 1080;
        HeadlessTest::TearDown();
    }

    // Frame by frame from frame 1, until the script quits.
    std::vector<Seen> Play(const App::Script& script) {
        App::ScriptPlayer player(script);
        std::vector<Seen> seen;
        // The hooks refer to locals of Play, so the app must not run again after Play returns.
        app->AddHook(Engine::Application::Phase::Input, [&] { player.FeedInput(); });
        app->AddHook(Engine::Application::Phase::Update, [&] {
            Seen frame;
            frame.touches = Engine::Input::touchCount();
            if (frame.touches > 0) {
                frame.phase = Engine::Input::GetTouch(0).phase;
                frame.position = Engine::Input::GetTouch(0).position;
            }
            frame.spaceDown = Engine::Input::GetKeyDown(SDLK_SPACE);
            frame.spaceUp = Engine::Input::GetKeyUp(SDLK_SPACE);
            frame.wheel = Engine::Input::GetAxis("Mouse ScrollWheel");
            seen.push_back(frame);
        });
        app->AddHook(Engine::Application::Phase::EndOfFrame, [] { Engine::Input::BeginFrame(); });
        // The limit ends the run when a script has no quit.
        app->Run(100);
        seen.insert(seen.begin(), Seen{});  // index = frame
        return seen;
    }
};

TEST_F(ScriptPlayerTest, GesturesKeysAndWheelReachInputAtTheirFrames) {
    using Engine::TouchPhase;
    // The drag takes 4 frames from frame 2, so frame 3 is a quarter of the way, at (600, 270) in
    // reference points. Halved that is (300, 135), and counted from below it is (300, 405).
    const auto seen = Play(App::Script::Parse(
        "at 2 drag 0 0 2400 1080 4\nat 3 key Space\nat 4 wheel 2\nat 8 tap 1200 540\nat 10 quit\n",
        "play.txt"));
    ASSERT_EQ(seen.size(), 11u) << "quit stops the run after its frame";
    EXPECT_EQ(seen[1].touches, 0);
    // Reference points scale to the 1200 x 540 window; Input counts from the lower left.
    EXPECT_EQ(seen[2].phase, TouchPhase::Began);
    EXPECT_EQ(seen[2].position, glm::vec2(0, 540));
    EXPECT_EQ(seen[3].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[3].position, glm::vec2(300, 405));
    EXPECT_EQ(seen[6].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[6].position, glm::vec2(1200, 0));
    EXPECT_EQ(seen[7].touches, 0);
    EXPECT_EQ(seen[8].phase, TouchPhase::Began);
    EXPECT_EQ(seen[8].position, glm::vec2(600, 270));
    // A tap presses in its own frame and lets go in the next.
    EXPECT_EQ(seen[9].phase, TouchPhase::Ended);

    EXPECT_TRUE(seen[3].spaceDown);
    EXPECT_TRUE(seen[4].spaceUp);
    EXPECT_FALSE(seen[5].spaceDown || seen[5].spaceUp);
    // Two notches arrive as 0.2 on the axis, for one frame.
    EXPECT_FLOAT_EQ(seen[4].wheel, 0.2f);
    EXPECT_FLOAT_EQ(seen[5].wheel, 0.0f);
}

}  // namespace
