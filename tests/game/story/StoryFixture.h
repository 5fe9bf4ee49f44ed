#pragma once

#include "engine/platform/EngineRuntime.h"
#include "engine/tween/Tween.h"
#include "game/GameComponents.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "tests/support/HeadlessTest.h"

// The engine's systems without a window, the game's templates and fresh progress in memory.
class StoryFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphics = false;
        Engine::EngineRuntime::Install(*app, options);
        Project::RegisterGameComponents();
        Orvane::Core::ScreenLoader::ResetForTests();
        Orvane::Core::Transitioner::ResetForTests();
        ForgetProgress();
    }
    void TearDown() override {
        Engine::Tween::KillAll();
        HeadlessTest::TearDown();
        ForgetProgress();
    }
    static void ForgetProgress() {
        Project::DataManager<Project::LocalData>::Clear();
        Project::DataManager<Project::LocalData>::SetIsRealMode(false);
        Project::DataManager<Project::DebugData>::Clear();
        Project::DataManager<Project::DebugData>::SetIsRealMode(false);
    }
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};
