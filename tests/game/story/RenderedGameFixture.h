/*
 * Supports tests that judge drawn pixels. SetUp applies the size parameter before the engine is
 * installed and resets the game afterwards; tests then run frames and take pictures through the
 * graphics system. TearDown ends the tweens before it shuts the engine down.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/Screen.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/platform/Window.h"
#include "engine/tween/Tween.h"
#include "tests/game/story/FreshGame.h"
#include "tests/support/HeadlessTest.h"

// The whole engine drawing offscreen at a phone's landscape sizes, with the game's templates and
// fresh progress in memory; pictures land in the test's temporary folder.
class RenderedGameFixture : public HeadlessTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphicsOptions.window.vsync = false;
        options.graphicsOptions.window.width = GetParam().x;
        options.graphicsOptions.window.height = GetParam().y;
        Engine::Screen::width = GetParam().x;
        Engine::Screen::height = GetParam().y;
        graphics = Engine::EngineRuntime::Install(*app, options);
        if (!graphics) {
            // The skip leaves SetUp before the game is reset, with graphics still null, and keeps
            // the test body from running. TearDown runs all the same.
            GTEST_SKIP() << "No OpenGL context could be created (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
        FreshGame::Begin();
    }
    void TearDown() override {
        // Tweens are stopped first, so none can still act on objects that go away with the engine.
        Engine::Tween::KillAll();
        HeadlessTest::TearDown();
        FreshGame::ForgetProgress();
    }
    static int Frames(float seconds) { return FreshGame::Frames(seconds); }

    // The frame just drawn, kept as <name>-<width>.png for whoever looks at it.
    Engine::Image Picture(const std::string& name) {
        Engine::Image frame = graphics->CaptureFrame();
        // The width in the name keeps the sizes of one test from overwriting each other's picture.
        const auto file =
            std::filesystem::path(testing::TempDir()) / (name + "-" + std::to_string(GetParam().x) + ".png");
        EXPECT_TRUE(frame.SavePng(file)) << file;
        return frame;
    }
    static float Brightness(const Engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

    Engine::GraphicsSystem* graphics = nullptr;
};

// Test names allow only letters, digits and underscores, hence the plain x in 1600x720.
inline std::string SizeName(const ::testing::TestParamInfo<glm::ivec2>& info) {
    return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
}
