#pragma once

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "tests/engine/storage/TempDataFolder.h"

// Progress and debug records in real mode over a fresh data folder, forgotten again afterwards.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Forget();
        Project::DataManager<Project::LocalData>::StartRealMode();
        Project::DataManager<Project::DebugData>::StartRealMode();
    }
    void TearDown() override { Forget(); }

    static void Forget() {
        Project::DataManager<Project::LocalData>::Clear();
        Project::DataManager<Project::LocalData>::SetIsRealMode(false);
        Project::DataManager<Project::DebugData>::Clear();
        Project::DataManager<Project::DebugData>::SetIsRealMode(false);
    }

    // The progress as the next launch would read it.
    static Project::LocalData SavedProgress() {
        return Project::LocalData::FromJson(nlohmann::ordered_json::parse(Project::EncryptUtils::Decrypt(
            Engine::KeyValueStore::Shared().Get(Project::DataManager<Project::LocalData>::GetSaveKey()))));
    }

    TempDataFolder folder;
};
