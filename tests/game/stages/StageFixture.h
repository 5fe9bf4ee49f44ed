#pragma once

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/data/Master.h"
#include "game/stages/GameContext.h"

// Points the resource root at the small stage fixtures for one test. The enemy records come from the
// shipped data, read before the root moves, since the generator needs their speeds.
class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Project::Master::Clear();
        Project::Master::LoadEnemyMasterDataset();
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/stages");
    }
    void TearDown() override {
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
        Project::Master::Clear();
        // Later tests must not find the fixture stages in the catalogue.
        Project::GameContext::LoadStageDataset();
    }
};
