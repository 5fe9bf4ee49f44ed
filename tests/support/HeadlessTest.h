#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

// A fixture with a headless application and an empty scene, cleared again afterwards.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<Engine::Application>(Engine::RunMode::Headless);
        // Release builds silence the log at start-up; tests read it.
        Engine::Log::SetEnabled(true);
    }
    void TearDown() override { app.reset(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            app->RunFrame();
        }
    }

    std::unique_ptr<Engine::Application> app;
};
