/*
 * Drives the settings screen through its rows the way a player would and checks what each one
 * stores, shows or opens. Tests create the screen with the factory, find rows by their visible
 * label with Row, Press or Switch, then compare the records, the sound manager, the popups or the
 * live screens. Debug rows depend on a flag that has to be set before the screen is created.
 * Choosing a stage or exercise is observed through the startBattle port, so no battle has to run.
 */
#include <gmock/gmock.h>

#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/storage/DataFolder.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/screens/menu/DebugMenuUnlocker.h"
#include "game/screens/menu/SettingsDisplay.h"
#include "game/screens/menu/SettingsScreenFactory.h"
#include "tests/engine/storage/TempDataFolder.h"
#include "tests/game/screens/menu/MenuScreenFixture.h"

namespace {

using namespace Project;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class SettingsScreenTest : public MenuScreenFixture {
protected:
    // The label of every row, in order.
    static std::vector<std::string> Rows(const SettingsScreenView& view) {
        // The toggle is tried first, so an element contributes at most one label, and an element
        // with neither component contributes none.
        std::vector<std::string> rows;
        for (const auto& element : view.container->elements) {
            if (auto* toggle = element->GetComponent<Engine::Toggle>()) {
                rows.push_back(toggle->label->text);
            } else if (auto* row = element->GetComponent<Orvane::Core::CommonListElement>()) {
                rows.push_back(row->text()->text);
            }
        }
        return rows;
    }
    // Returns the first element whose label matches exactly, or null. The label is read at the
    // time of the call, so a row that has changed its text must be looked up by the new one.
    static Engine::GameObject* Row(const SettingsScreenView& view, const std::string& label) {
        for (const auto& element : view.container->elements) {
            auto* toggle = element->GetComponent<Engine::Toggle>();
            auto* row = element->GetComponent<Orvane::Core::CommonListElement>();
            if ((toggle && toggle->label->text == label) || (row && row->text()->text == label)) {
                return element.Get();
            }
        }
        return nullptr;
    }
    static void Press(const SettingsScreenView& view, const std::string& label) {
        Engine::GameObject* row = Row(view, label);
        // A failed assertion here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(row, nullptr) << label;
        row->GetComponent<Orvane::Core::CommonListElement>()->button()->Press();
    }
    // The label must belong to an existing toggle row, because both lookups are dereferenced
    // directly.
    static Engine::Toggle& Switch(const SettingsScreenView& view, const std::string& label) {
        return *Row(view, label)->GetComponent<Engine::Toggle>();
    }
    // Expected rows with debug mode off, in screen order. Fullscreen appears only where the
    // display offers it, so the list has 8 entries with it and 7 without.
    static std::vector<std::string> SettingsRows() {
        std::vector<std::string> rows = {"Sound", "BGM", "Sound Effects", "Display", "Frame Rate: 60"};
        if (SettingsDisplay::OffersFullscreen()) {
            rows.push_back("Fullscreen");
        }
        rows.insert(rows.end(), {"Others", "Quit Game"});
        return rows;
    }

    // As a fixture member it is created before SetUp and outlives TearDown, so it covers
    // everything a test stores.
    TempDataFolder folder;
};

TEST_F(SettingsScreenTest, WithoutTheDebugFlagOnlyTheSettingsShow) {
    SettingsScreenView* view = SettingsScreenFactory::Instantiate(false);
    EXPECT_THAT(Rows(*view), ElementsAreArray(SettingsRows()));
    EXPECT_EQ(view->title->text, "Settings");
    // The debug button must not exist at all when the flag is off.
    EXPECT_FALSE(view->unlockAllStageButton);
}

TEST_F(SettingsScreenTest, BgmSwitchStoresTheVolumeAndSilencesTheMusicAtOnce) {
    SettingsScreenView* view = SettingsScreenFactory::Instantiate(false);
    Engine::Toggle& bgm = Switch(*view, "BGM");
    EXPECT_TRUE(bgm.isOn());
    // Stores an in-between volume behind the switch's back. Switching off must bring it to 0, and
    // switching on again gives full volume, not the earlier 0.4.
    DataManager<PreferenceData>::Data().musicVolume = 0.4f;
    bgm.SetIsOn(false);
    EXPECT_FLOAT_EQ(DataManager<PreferenceData>::Data().musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(Engine::SoundManager::Instance().GlobalMusicVolume(), 0.0f);
    // The slider has to follow the switch, or the screen would show a volume that is no longer in
    // force.
    EXPECT_FLOAT_EQ(view->backgroundMusic->slider->value(), 0.0f);
    bgm.SetIsOn(true);
    EXPECT_FLOAT_EQ(DataManager<PreferenceData>::Data().musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(Engine::SoundManager::Instance().GlobalMusicVolume(), 1.0f);
    Switch(*view, "Sound Effects").SetIsOn(false);
    EXPECT_FLOAT_EQ(Engine::SoundManager::Instance().GlobalSoundVolume(), 0.0f);
}

TEST_F(SettingsScreenTest, SlidersStoreTheirVolumeAndTheSpeakerUnmutesToHalf) {
    SettingsScreenView* view = SettingsScreenFactory::Instantiate(false);
    RunFrames(1);
    SoundUI& music = *view->backgroundMusic;
    music.slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(DataManager<PreferenceData>::Data().musicVolume, 0.3f);
    // The speaker button takes the volume from 0.3 to 0 and turns the BGM switch off with it. The
    // second press gives 0.5, neither the earlier 0.3 nor the 1.0 that the switch restores.
    music.toggleVolume->Press();
    EXPECT_FLOAT_EQ(DataManager<PreferenceData>::Data().musicVolume, 0.0f);
    EXPECT_EQ(music.soundIcon->sprite, music.soundOffSprite);
    EXPECT_FALSE(Switch(*view, "BGM").isOn());
    music.toggleVolume->Press();
    EXPECT_FLOAT_EQ(DataManager<PreferenceData>::Data().musicVolume, 0.5f);
    EXPECT_EQ(music.soundIcon->sprite, music.soundOnSprite);
}

TEST_F(SettingsScreenTest, QuitGameAsksFirst) {
    SettingsScreenView* view = SettingsScreenFactory::Instantiate(false);
    Press(*view, "Quit Game");
    EXPECT_THAT(popups, ElementsAre("Do you want to quit game ?"));
    // Stops the test before the indexing below if the popup has a different number of buttons.
    ASSERT_EQ(lastButtons.size(), 2u);
    EXPECT_EQ(lastButtons[0].label, "Yes");
    EXPECT_EQ(lastButtons[1].label, "No");
    // An empty function tests as false: declining has no action attached.
    EXPECT_FALSE(lastButtons[1].action);
}

TEST_F(SettingsScreenTest, FrameRateCapIsKeptInTheGamesOwnSettingsFile) {
    SettingsScreenView* view = SettingsScreenFactory::Instantiate(false);
    // Each press flips the cap between 60 and 30 and renames the row, which is why the second
    // press looks for the new label.
    Press(*view, "Frame Rate: 60");
    EXPECT_EQ(Engine::Application::targetFrameRate, 30);
    EXPECT_NE(Row(*view, "Frame Rate: 30"), nullptr);
    // Loading the settings afresh shows that the cap was saved and not just applied to the running
    // application.
    EXPECT_EQ(SettingsDisplay::Load().frameRateCap, 30);
    EXPECT_TRUE(std::filesystem::exists(Engine::DataFolder::Path() / "Settings" / "Display.json"));
    Press(*view, "Frame Rate: 30");
    EXPECT_EQ(SettingsDisplay::Load().frameRateCap, 60);
    EXPECT_EQ(Engine::Application::targetFrameRate, 60);
}

TEST_F(SettingsScreenTest, UnlockerSequenceFlipsTheDebugFlag) {
    SettingsScreenView* view = SettingsScreenFactory::Instantiate(false);
    auto& unlocker = *view->GetComponent<DebugMenuUnlocker>();
    // The flag flips on the pass after MaxCount() passes, so a limit of 3 would need 4 complete
    // passes.
    const int passes = unlocker.MaxCount() + 1;
    // One pass presses every trigger once, in list order.
    auto pass = [&] {
        for (auto& trigger : unlocker.triggers) {
            trigger->Press();
        }
    };
    // A wrong tap in a later pass starts the count again.
    pass();
    // After a full pass the next expected trigger is 0, so pressing 1 breaks the sequence. The tap
    // on 2 straight after 0 breaks it again, and the first pass counts for nothing: the loop below
    // completes all but one of the needed passes without a popup, and the last one brings it.
    unlocker.triggers[1]->Press();
    unlocker.triggers[0]->Press();
    EXPECT_EQ(unlocker.count, 0);
    unlocker.triggers[2]->Press();
    for (int i = 0; i < passes - 1; ++i) {
        pass();
    }
    EXPECT_TRUE(popups.empty());
    pass();
    EXPECT_THAT(popups, ElementsAre("Debug mode enabled"));
    EXPECT_TRUE(DataManager<DebugData>::Data().debugMode);
    // The same number of passes flips the flag back, so counting starts from zero after a success.
    for (int i = 0; i < passes; ++i) {
        pass();
    }
    EXPECT_THAT(popups, ElementsAre("Debug mode enabled", "Debug mode disabled"));
}

TEST_F(SettingsScreenTest, DebugMenuFollowsTheSettingsAndHasNoDeadEnds) {
    DataManager<DebugData>::Data().debugMode = true;
    std::vector<std::shared_ptr<GameContext>> started;
    // The lambda refers to the local vector, which is gone once the body ends; TearDown then
    // clears the port.
    DictionaryPorts::startBattle = [&](const std::shared_ptr<GameContext>& context) {
        started.push_back(context);
    };
    SettingsScreenView* view = SettingsScreenFactory::Instantiate(false);
    const auto rows = Rows(*view);
    std::vector<std::string> expected = SettingsRows();
    expected.insert(expected.end(),
                    {"Debug Menu", "Exit Debug Mode", "MInimum Stage", "Skip Tutorials", "Has Lots of Money",
                     "Unlock All Towers", "Unlock All Stages", "Exercises", "Balance Lab", "Select Stage"});
    // Guards the range and index below. The fixed part is the 7 or 8 settings rows plus 10 debug
    // rows, and stage rows follow it.
    ASSERT_GE(rows.size(), expected.size() + 2);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + static_cast<long>(expected.size())),
              expected);
    EXPECT_EQ(rows[expected.size()], "Stage 0");

    Switch(*view, "Unlock All Towers").SetIsOn(true);
    EXPECT_TRUE(DataManager<DebugData>::Data().unlockAllTowers);
    // Stage labels count from 0, so this row stands for the third list entry. Comparing the
    // pointers shows that the listed context itself is started.
    Press(*view, "Stage 2");
    EXPECT_TRUE(view->disposed());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], GameContext::List()[2]);

    // Choosing a row disposed the previous view, so each further choice needs a new screen.
    view = SettingsScreenFactory::Instantiate(false);
    Press(*view, "Exercises");
    EXPECT_TRUE(view->disposed());
    RunFrames(1);
    EXPECT_EQ(Orvane::Core::ScreenLoader::LiveScreens().back().path, CommonListScreenView::kPath);

    view = SettingsScreenFactory::Instantiate(false);
    Press(*view, "Exit Debug Mode");
    EXPECT_TRUE(view->disposed());
    EXPECT_FALSE(DataManager<DebugData>::Data().debugMode);
    // This flag was switched on through the first screen and lives in the shared debug data, so
    // leaving debug mode has to reset it too.
    EXPECT_FALSE(DataManager<DebugData>::Data().unlockAllTowers);
    const auto screens = Orvane::Core::ScreenLoader::LiveScreens();
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.back().path, SettingsScreenView::kPath);
}

TEST_F(SettingsScreenTest, ExerciseListStartsExercisesAndGoesBackToSettings) {
    std::vector<std::shared_ptr<GameContext>> started;
    DictionaryPorts::startBattle = [&](const std::shared_ptr<GameContext>& context) {
        started.push_back(context);
    };
    CommonListScreenView* list = SettingsScreenView::OpenExerciseList();
    EXPECT_EQ(list->title->text, "Exercises");
    const auto& exercises = GameContext::exercises();
    // The list has one row per exercise, and the count is confirmed before the first row is used.
    ASSERT_EQ(list->container->Count(), static_cast<int>(exercises.size()));
    list->container->elements[0]->GetComponent<Orvane::Core::CommonListElement>()->button()->Press();
    EXPECT_TRUE(list->disposed());
    ASSERT_EQ(started.size(), 1u);
    // The started exercise must carry an exit callback, which gives the battle something to call
    // on leaving.
    ASSERT_TRUE(started[0]->exitCallback);

    list = SettingsScreenView::OpenExerciseList();
    list->backButton->Press();
    EXPECT_TRUE(list->disposed());
    RunFrames(1);
    EXPECT_EQ(Orvane::Core::ScreenLoader::LiveScreens().back().path, SettingsScreenView::kPath);
}

}  // namespace
