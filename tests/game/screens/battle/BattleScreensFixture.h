/*
 * Adds the battle's user interface to the plain battle fixture and offers shortcuts to its
 * screens. SetUp builds on the app made by the base class: input is reset, the UI and event
 * systems are installed, and the screens are registered before any battle starts. A test then
 * calls StartTwoWaves, reaches the screens through Coordinator(), and moves time on with the frame
 * helpers.
 */
#pragma once

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/framework/ui/UIHelperFields.h"
#include "game/progress/DataRecorder.h"
#include "game/screens/battle/BattleScreens.h"
#include "game/screens/battle/GameScreenView.h"
#include "game/screens/battle/StageStatusScreenView.h"
#include "game/screens/battle/UICoordinator.h"
#include "game/screens/common/PopupView.h"
#include "tests/game/battle/BattleFixture.h"

// A battle with its screens on the exercise-0 board: two waves of Zenkels by default, a player who
// has finished the first exercise (so the pause button shows).
class BattleScreensTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Engine::Input::Reset();
        Engine::UISystem::Install(*app);
        Engine::EventSystem::EnsureExists();
        Orvane::Core::ScreenLoader::ResetForTests();
        Orvane::Core::UIHelperFields::RegisterAll();
        Project::RegisterBattleScreens();
        Project::Master::LoadEnemyMasterDataset();
        // Tower masters outlive a single test, so they are loaded just when none are there.
        if (Project::Master::GetTowerMasters().empty()) {
            Project::Master::LoadTowerMasterDataset();
        }
        if (Project::DataRecorder::GetBestExerciseLevel() == 0) {
            Project::DataRecorder::SetBestExerciseLevel(0);
        }
    }
    void TearDown() override {
        // These hooks are static and would carry over into later tests that run battles without
        // screens, so they are taken out here.
        Project::GameView::makeScreens = nullptr;
        Project::UICoordinator::upgradePathOpener = nullptr;
        // Drops keys and buttons that a test left pressed.
        Engine::Input::Reset();
        BattleTest::TearDown();
    }

    // Without a context it uses two waves, of three and two Zenkels. It returns after one frame,
    // so the screens have been updated once when the test looks at them.
    Project::GameView& StartTwoWaves(std::shared_ptr<Project::GameContext> context = nullptr) {
        if (!context) {
            context = Context(
                {Group(Project::EnemyKind::Zenkel, 3), Separator(), Group(Project::EnemyKind::Zenkel, 2)});
        }
        Project::GameView& battle = Start(std::move(context));
        RunFrames(1);
        return battle;
    }

    // Valid once a battle has been started. Look it up again after a restart and do not keep the
    // reference, as Screen() and Status() do by going through it.
    static Project::UICoordinator& Coordinator() { return *Project::UICoordinator::Instance(); }
    static Project::GameScreenView& Screen() { return Coordinator().Screen(); }
    static Project::StageStatusScreenView& Status() { return Coordinator().Status(); }

    // One key press and release, a frame each.
    void PressKey(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        Engine::Input::HandleEvent(event);
        RunFrames(1);
        // The same event is sent again with just its type changed, so the release carries the same
        // key as the press.
        event.type = SDL_KEYUP;
        Engine::Input::HandleEvent(event);
        RunFrames(1);
    }

    // Adding a half rounds to the nearest frame; a product of 17.99 would otherwise be cut to 17
    // instead of giving 18.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // The button of a popup that reads `label`.
    static Engine::Button& PopupButton(Project::PopupView& popup, const std::string& label) {
        for (const auto& element : popup.buttonContainer->elements) {
            // Empty entries and items without a text are skipped, so the search cannot fail on
            // them.
            auto* item = element ? element->GetComponent<Orvane::Core::CommonListElement>() : nullptr;
            if (item && item->text() && item->text()->text == label) {
                return *item->button();
            }
        }
        // A reference cannot stand for "not found", so a missing label throws, and GoogleTest
        // reports the exception as a failure with the label in it.
        throw std::runtime_error("the popup has no button " + label);
    }
};
