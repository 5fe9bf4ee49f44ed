/*
 * Brings up the game for screen tests and resets shared state between them. SetUp installs the
 * engine, resets the screen registries and puts in a battle factory that records each request;
 * StartGame then creates the entry component and runs frames. Tests reach the live views through
 * All and One and press their buttons. Progress that start-up should read has to go through
 * SaveProgress before StartGame.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/GameComponents.h"
#include "game/Main.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PreferenceData.h"
#include "game/screens/common/BackKey.h"
#include "game/screens/menu/ScreenRoutes.h"
#include "game/screens/menu/StageListScreenView.h"
#include "game/stages/BattleStarter.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/support/HeadlessTest.h"

// The game from its entry component over a fresh data folder, with a battle factory that only
// records what it is asked (and can be told to fail).
class MenuFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Records are held in static storage, so those of an earlier test are dropped before
        // anything here can read them.
        Forget();
        Engine::EngineOptions options;
        // The default width of 0 runs without graphics; a test that wants pictures sets window
        // before calling this SetUp.
        options.graphics = window.x > 0;
        options.graphicsOptions.window.vsync = false;
        options.graphicsOptions.window.width = window.x;
        options.graphicsOptions.window.height = window.y;
        graphics = Engine::EngineRuntime::Install(*app, options);
        Project::RegisterGameComponents();
        Orvane::Core::ScreenLoader::ResetForTests();
        Orvane::Core::Transitioner::ResetForTests();
        Project::BackKey::ResetForTests();
        Project::ScreenRoutes::ResetForTests();
        // The chosen category is static and outlives its view, so a test that picked another one
        // would otherwise change the next test's list.
        Project::StageListScreenView::stageCategory = Project::StageCategory::Beginner;
        Project::BattleStarter::SetFactory(
            [this](const Project::BattleStarter::Request& request) -> std::shared_ptr<Project::IBattle> {
                // Recorded before any failure is played out, so requests also counts the starts
                // that fail.
                requests.push_back(request);
                if (failWith == "throw") {
                    throw Engine::Error("The board could not be read");
                }
                if (!failWith.empty()) {
                    // The failure is reported through the callback and the factory still returns
                    // null, whereas "throw" leaves by an exception.
                    request.onFailed(failWith);
                }
                return nullptr;
            });
    }
    void TearDown() override {
        Project::BattleStarter::SetFactory(nullptr);
        // Tests install hooks that capture their own locals by reference, and those locals are
        // gone by now.
        Project::Main::stepDone = nullptr;
        Engine::Scene::Current().Clear();
        Forget();
        HeadlessTest::TearDown();
    }

    static void Forget() {
        ForgetRecord<Project::LocalData>();
        ForgetRecord<Project::PlayerData>();
        ForgetRecord<Project::PreferenceData>();
        ForgetRecord<Project::DebugData>();
    }
    template <class T>
    static void ForgetRecord() {
        Project::DataManager<T>::Clear();
        Project::DataManager<T>::SetIsRealMode(false);
    }

    // A saved progress the next start reads.
    static void SaveProgress(int bestExerciseLevel) {
        Project::DataManager<Project::LocalData>::StartRealMode();
        Project::DataManager<Project::LocalData>::Data().player.bestExerciseLevel = bestExerciseLevel;
        Project::DataManager<Project::LocalData>::Save();
        // Dropping the copy in memory forces the next read to come from the store, as it would
        // after a real restart.
        Project::DataManager<Project::LocalData>::Clear();
    }

    // One frame leaves the title up; the default of three is enough to get past it to the next
    // screen.
    void StartGame(int frames = 3) {
        Project::Main::Create();
        RunFrames(frames);
    }

    // Live (not disposed) components of active objects anywhere in the scene, in scene order.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        for (const auto& root : Engine::Scene::Current().roots()) {
            // A disposed object stays among the roots until a later frame removes it, so it is
            // skipped with all its children.
            if (root->IsMarkedForDestroy()) {
                continue;
            }
            for (T* component : root->GetComponentsInChildren<T>()) {
                // Catches a component whose own object was disposed while its root lives on.
                if (!component->gameObject().IsMarkedForDestroy()) {
                    found.push_back(component);
                }
            }
        }
        return found;
    }
    template <class T>
    static T* One() {
        // Null stands for none and also for several, so a test that expects more than one view has
        // to count with All.
        auto found = All<T>();
        return found.size() == 1 ? found[0] : nullptr;
    }

    // A window of this size (drawn on the offscreen driver) when set before SetUp.
    glm::ivec2 window{0, 0};
    Engine::GraphicsSystem* graphics = nullptr;
    TempDataFolder folder;
    std::vector<Project::BattleStarter::Request> requests;
    std::string failWith;  // empty: the battle loads; "throw": the factory throws; else the reason given
};
