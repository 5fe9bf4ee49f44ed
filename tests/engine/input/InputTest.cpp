/*
 * Feeds hand-made SDL events to Input::HandleEvent and reads the resulting touches, axis values
 * and key states back. Input keeps static state, so the fixture resets it on both sides of each
 * test. Input::BeginFrame separates frames: it clears values that last one frame, settles touch
 * phases and drops touches that ended in the frame before.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Fixed sizes make the expected pixels predictable: a finger at (0.5, 0.25) lands at x =
        // 0.5 * 1000 = 500 and y = 500 - 0.25 * 500 = 375.
        Engine::Screen::width = 1000;
        Engine::Screen::height = 500;
    }
    void TearDown() override { Input::Reset(); }

    // SDL gives finger positions as fractions of the window, with y running down from the top.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Input::HandleEvent(event);
    }
    // Unlike fingers, mouse positions are in pixels. Passing SDL_TOUCH_MOUSEID as `which` marks an
    // event that SDL made from a touch.
    static void MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        Input::HandleEvent(event);
    }
};

TEST_F(InputTest, TheMouseIsTheFirstTouchAndFingersFollowInOrder) {
    // The finger goes down before the mouse, so index 0 below shows that the mouse comes first
    // regardless of arrival.
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
    MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID);  // made up from a touch: ignored
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::mouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(100, 400));  // y up from the bottom
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(500, 375));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The finger moved 0.1 of a 1000 pixel wide screen.
    EXPECT_NEAR(Input::GetTouch(1).deltaPosition.x, 100, 1e-3f);

    Input::BeginFrame();
    Finger(SDL_FINGERUP, 77, 0.6f, 0.25f);
    MouseButton(SDL_MOUSEBUTTONUP, 100, 100);
    ASSERT_EQ(Input::touchCount(), 2);  // ended touches are listed for their last frame
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AQuickTapWithinOneFrameStillBeginsAndEnds) {
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 5, 0.1f, 0.1f);
    ASSERT_EQ(Input::touchCount(), 1);
    // Both events fall in one frame, so the phase has already gone on to Ended; beganThisFrame is
    // what still tells of the start.
    EXPECT_TRUE(Input::GetTouch(0).beganThisFrame);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, WheelAxisAndKeysLastOneFrame) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Two notches read as 0.2 on the axis, a tenth for each. Only preciseY is filled in, so the
    // value has to come from there.
    wheel.wheel.preciseY = 2;
    Input::HandleEvent(wheel);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Input::HandleEvent(key);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(Input::GetKeyDown(SDLK_ESCAPE));
    EXPECT_TRUE(Input::GetKey(SDLK_ESCAPE));

    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_FALSE(Input::GetKeyDown(SDLK_ESCAPE));
    // Held state outlives the frame and ends with the key-up event, whereas GetKeyDown is true
    // just for the frame of the press.
    EXPECT_TRUE(Input::GetKey(SDLK_ESCAPE));
    key.type = SDL_KEYUP;
    Input::HandleEvent(key);
    EXPECT_TRUE(Input::GetKeyUp(SDLK_ESCAPE));
    EXPECT_FALSE(Input::GetKey(SDLK_ESCAPE));
    // An unknown axis name reads as zero.
    EXPECT_FLOAT_EQ(Input::GetAxis("No Such Axis"), 0.0f);
}

}  // namespace
