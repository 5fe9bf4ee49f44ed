#pragma once

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

// Points the resource root at the small stage fixtures for one test.
class StageFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/stages"); }
    void TearDown() override { Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR); }
};
