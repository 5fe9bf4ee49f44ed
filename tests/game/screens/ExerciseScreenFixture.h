#pragma once

#include <memory>
#include <vector>

#include "game/data/Master.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/stages/BattleStarter.h"
#include "game/stages/GameContext.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/game/story/StoryFixture.h"

// The engine without a window, progress in real mode over a fresh data folder, and a battle
// factory that only records what it was asked to start.
class ExerciseScreenFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // As at start-up: the screens name units by their master records.
        Project::Master::LoadTowerMasterDataset();
        Project::DataManager<Project::LocalData>::StartRealMode();
        Project::DataManager<Project::DebugData>::StartRealMode();
        Project::BattleStarter::SetFactory([this](const Project::BattleStarter::Request& request) {
            requests.push_back(request);
            return std::shared_ptr<Project::IBattle>();
        });
    }
    void TearDown() override {
        Project::BattleStarter::SetFactory(nullptr);
        StoryFixture::TearDown();
        // Exercises and catalogue stages are shared; later tests get them fresh.
        Project::GameContext::LoadStageDataset();
    }
    static void ReachExercise(int level) {
        for (int i = 0; i < level; ++i) {
            Project::DataRecorder::SetBestExerciseLevel(i);
        }
    }

    TempDataFolder folder;
    std::vector<Project::BattleStarter::Request> requests;
};
