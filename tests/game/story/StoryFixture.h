#pragma once

#include "engine/platform/EngineRuntime.h"
#include "engine/tween/Tween.h"
#include "tests/game/story/FreshGame.h"
#include "tests/support/HeadlessTest.h"

// The engine's systems without a window, the game's templates and fresh progress in memory.
class StoryFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphics = false;
        Engine::EngineRuntime::Install(*app, options);
        FreshGame::Begin();
    }
    void TearDown() override {
        Engine::Tween::KillAll();
        HeadlessTest::TearDown();
        FreshGame::ForgetProgress();
    }
    static int Frames(float seconds) { return FreshGame::Frames(seconds); }
};
