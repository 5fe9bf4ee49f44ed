/*
 * Builds the settings and debug menus as rows in one container and writes each change straight to
 * its saved record. SetContext clears the container, wires the fixed buttons and sliders, then
 * adds the rows for the chosen mode. Volume changes take a round trip: a slider or switch writes
 * the preference record and saves it, and the DataUpdated subscription made in Awake calls
 * SyncVolumes to bring the controls into line. Rows that open another screen or start a battle
 * also dispose this one.
 */
#include "game/screens/menu/SettingsScreenView.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "game/battle/GameView.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "game/progress/DataManager.h"
#include "game/progress/DataRecorder.h"
#include "game/progress/DebugData.h"
#include "game/progress/PreferenceData.h"
#include "game/screens/menu/CommonListScreenView.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "game/screens/menu/SettingsDisplay.h"
#include "game/screens/menu/SettingsScreenFactory.h"
#include "game/screens/menu/SettingsVolumes.h"
#include "game/stages/BalanceLab.h"
#include "game/stages/GameContext.h"

namespace Project {
namespace {

// Returns a reference to the shared record, so assignments through it change the record itself;
// DataManager's Save must follow to store them.
PreferenceData& Preferences() {
    return DataManager<PreferenceData>::Data();
}

DebugData& Debug() {
    return DataManager<DebugData>::Data();
}

std::string FrameRateLabel(int cap) {
    return "Frame Rate: " + std::to_string(cap);
}

}  // namespace

SettingsScreenView* SettingsScreenView::Create() {
    return Orvane::Core::ScreenLoader::Load<SettingsScreenView>(kPath, kTier);
}

// Subscribes before SetContext has made any switch, which is why SyncVolumes checks each control
// before using it.
void SettingsScreenView::Awake() {
    if (unlockAllStageButton) {
        unlockAllStageButton->gameObject().SetActive(false);
    }
    SettingsVolumes::Install();
    preferenceUpdates = DataManager<PreferenceData>::DataUpdated().Subscribe([this] { SyncVolumes(); });
}

// The subscription's callback captures this, so it has to be disposed before the view goes away;
// otherwise a later preference save would call into a destroyed screen.
void SettingsScreenView::OnDestroy() {
    if (preferenceUpdates) {
        preferenceUpdates->Dispose();
        preferenceUpdates.reset();
    }
}

// With debugMode true only the debug rows are built. With false the settings rows are built,
// followed by the same debug rows if the saved debug flag is on.
void SettingsScreenView::SetContext(bool debugMode) {
    // Removes the rows of an earlier call, so that calling SetContext again does not pile up a
    // second menu.
    container->Clear();
    const std::string heading = debugMode ? "Debug Menu" : "Settings";
    // When Navigator returns true the screen's own title is hidden, so the heading is not shown
    // twice. The title text is still set below for the case where it stays visible.
    if (DictionaryPorts::Navigator(*this, heading, true) && title) {
        title->gameObject().SetActive(false);
    }
    if (title) {
        title->text = heading;
    }
    SetEvent();
    if (debugMode) {
        CreateDebugMenu();
        return;
    }
    CreateSettingsMenu();
    if (Debug().debugMode) {
        CommonListScreenView::AddHeader(*container, "Debug Menu");
        CreateDebugMenu();
    }
}

void SettingsScreenView::SetEvent() {
    if (backButton) {
        // Dropping earlier listeners first keeps a repeated SetContext from running the action
        // twice per click.
        backButton->onClick.RemoveAllListeners();
        backButton->onClick.AddListener([this] {
            // Without a world map to go to, the screen underneath in the history takes over.
            if (DictionaryPorts::openWorldMap) {
                DictionaryPorts::WorldMap();
            } else {
                Orvane::Core::Transitioner::Back();
            }
            Dispose();
        });
    }
    if (quitGameButton) {
        quitGameButton->onClick.RemoveAllListeners();
        quitGameButton->onClick.AddListener([this] { ShowQuitPopup(); });
    }
    // The pointer to member lets one lambda serve both sliders. The listener keeps only that
    // pointer and fetches the record again on each change.
    const auto follow = [](SoundUI* sound, float PreferenceData::*volume) {
        if (!sound) {
            return;
        }
        sound->OnSliderChangeValue.AddListener([volume](float value) {
            // Keeps the stored volume within 0 to 1; a value of 1.2, for instance, is saved as 1.
            Preferences().*volume = std::clamp(value, 0.0f, 1.0f);
            DataManager<PreferenceData>::Save();
        });
        // Shows the saved volume at once, since DataUpdated reports only later changes.
        sound->LoadVolumeFromData(Preferences().*volume);
    };
    follow(backgroundMusic.Get(), &PreferenceData::musicVolume);
    follow(soundEffect.Get(), &PreferenceData::soundVolume);
    if (unlockAllStageButton) {
        unlockAllStageButton->onClick.RemoveAllListeners();
        unlockAllStageButton->onClick.AddListener([] { UnlockAllTheStages(); });
    }
}

// "No" carries an empty callback, so choosing it runs no action of this screen.
void SettingsScreenView::ShowQuitPopup() {
    DictionaryPorts::Popup("Do you want to quit game ?",
                           {{"Yes", [] { Engine::Application::Quit(); }}, {"No", {}}});
}

// Adds a row from element template 2 and returns its toggle, so the caller can keep a reference
// for later updates. A template without a Toggle or without its label throws, as the row could not
// be used.
Engine::Toggle& SettingsScreenView::AddSwitch(const std::string& label, bool on,
                                              std::function<void(bool)> changed) {
    auto* toggle = container->InstantiateElement(2).GetComponent<Engine::Toggle>();
    if (!toggle || !toggle->label) {
        throw Engine::Error(std::string(kPath) + ": switch rows need a Toggle with a label");
    }
    toggle->label->text = label;
    // The starting state is set silently and before the listener is attached, so building the menu
    // does not run the change handler and save again.
    toggle->SetIsOnWithoutNotify(on);
    toggle->onValueChanged.AddListener(std::move(changed));
    return *toggle;
}

// Fills the Sound, Display and Others sections in that order. The two volume switches are kept in
// fields for SyncVolumes; the other rows look after themselves through their callbacks.
void SettingsScreenView::CreateSettingsMenu() {
    CommonListScreenView::AddHeader(*container, "Sound");
    // A switch knows only on and off: any volume above 0 shows as on, while turning it on stores
    // 1. A volume of 0.3 switched off and on again therefore comes back as 1.
    musicSwitch = &AddSwitch("BGM", Preferences().musicVolume > 0.0f, [](bool on) {
        Preferences().musicVolume = on ? 1.0f : 0.0f;
        DataManager<PreferenceData>::Save();
    });
    soundSwitch = &AddSwitch("Sound Effects", Preferences().soundVolume > 0.0f, [](bool on) {
        Preferences().soundVolume = on ? 1.0f : 0.0f;
        DataManager<PreferenceData>::Save();
    });
    CommonListScreenView::AddHeader(*container, "Display");
    // The frame rate button and the fullscreen switch share this one object, so saving from either
    // row includes what the other has changed. The callbacks' shared pointers keep it alive after
    // this method returns.
    auto display = std::make_shared<SettingsDisplay>(SettingsDisplay::Load());
    Engine::Button& frameRate =
        CommonListScreenView::AddButton(*container, FrameRateLabel(display->frameRateCap), {});
    // The callback must relabel its own button, which exists only once AddButton has returned.
    // That is why the row starts with an empty callback and gets its listener afterwards.
    Engine::Ref<Engine::Button> frameRateButton(&frameRate);
    frameRate.onClick.AddListener([display, frameRateButton] {
        // Toggles between two caps: 60 becomes 30, and any other value becomes 60.
        display->frameRateCap = display->frameRateCap == 60 ? 30 : 60;
        display->Save();
        display->Apply();
        if (auto* label = frameRateButton->GetComponentInChildren<Engine::Text>()) {
            label->text = FrameRateLabel(display->frameRateCap);
        }
    });
    // The fullscreen row is added only where the display settings report that it is offered.
    if (SettingsDisplay::OffersFullscreen()) {
        AddSwitch("Fullscreen", display->fullscreen, [display](bool on) {
            display->fullscreen = on;
            display->Save();
            display->Apply();
        });
    }
    CommonListScreenView::AddHeader(*container, "Others");
    CommonListScreenView::AddButton(*container, "Quit Game", [this] { ShowQuitPopup(); });
}

// Adds the debug rows at the end of the container without clearing it, so it works both alone and
// below the settings rows.
void SettingsScreenView::CreateDebugMenu() {
    CommonListScreenView::AddButton(*container, "Exit Debug Mode", [this] {
        Dispose();
        // The record must be deleted before the new screen is made, because SetContext reads the
        // debug flag while it builds the rows.
        DataManager<DebugData>::Delete();
        // Back to the settings, which now show no debug rows.
        SettingsScreenFactory::Instantiate(false);
    });
    // Pairs each row label with the flag it controls; a further debug switch needs only another
    // entry here.
    const std::pair<const char*, bool DebugData::*> switches[] = {
        {"MInimum Stage", &DebugData::minimumStage},
        {"Skip Tutorials", &DebugData::skipTutotials},
        {"Has Lots of Money", &DebugData::hasLotsOfMoney},
        {"Unlock All Towers", &DebugData::unlockAllTowers},
        {"Unlock All Stages", &DebugData::unlockAllStages},
    };
    for (const auto& [label, flag] : switches) {
        // The init capture copies the member pointer into the callback, since C++17 does not allow
        // a structured binding to be captured by name.
        AddSwitch(label, Debug().*flag, [flag = flag](bool on) {
            Debug().*flag = on;
            DataManager<DebugData>::Save();
        });
    }
    CommonListScreenView::AddButton(*container, "Exercises", [this] {
        OpenExerciseList();
        Dispose();
    });
    CommonListScreenView::AddButton(*container, "Balance Lab", [this] {
        // The settings stay open when the lab fails to start, so the player still has a screen
        // behind the popup.
        if (OpenBalanceLab()) {
            Dispose();
        }
    });
    CommonListScreenView::AddHeader(*container, "Select Stage");
    const auto& stages = GameContext::List();
    for (size_t i = 0; i < stages.size(); ++i) {
        // Each callback holds its own shared pointer, so the stage stays valid however long the
        // row exists. Labels count from 0, matching the index in the list.
        const std::shared_ptr<GameContext> stage = stages[i];
        CommonListScreenView::AddButton(*container, "Stage " + std::to_string(i), [this, stage] {
            Dispose();
            DictionaryPorts::StartBattle(stage);
        });
    }
}

// Static and free of this view, because it is also called from an exercise's exit callback, when
// the settings screen that first opened the list has already been disposed.
CommonListScreenView* SettingsScreenView::OpenExerciseList() {
    CommonListScreenView* list = CommonListScreenView::Create();
    list->SetTitle("Exercises");
    list->SetBack([list] {
        list->Dispose();
        // Passing false rebuilds the normal settings; the debug rows come back with them only
        // while the saved debug flag is on.
        SettingsScreenFactory::Instantiate(false);
    });
    for (const std::shared_ptr<GameContext>& exercise : GameContext::exercises()) {
        list->AddButton(exercise->title, [list, exercise] {
            list->Dispose();
            // Set just before the start, so that leaving the exercise opens a fresh list; the list
            // used to start it is disposed above.
            exercise->exitCallback = [] { OpenExerciseList(); };
            DictionaryPorts::StartBattle(exercise);
        });
    }
    return list;
}

// Turns a standard exception raised while starting the lab into a popup and a false result, so
// callers need no handling of their own.
bool SettingsScreenView::OpenBalanceLab() {
    try {
        auto* lab = dynamic_cast<GameView*>(BalanceLab::StartLab().get());
        if (!lab) {
            // A result that is not a GameView is raised as an error too, so it ends in the same
            // popup as a failure inside StartLab.
            throw Engine::Error("no battle was made");
        }
        // The lab's own way out leads nowhere; from here it leads back to the settings.
        lab->SharedContext()->exitCallback = [] { SettingsScreenFactory::Instantiate(false); };
        return true;
    } catch (const std::exception& fault) {
        DictionaryPorts::Notice(std::string(labFailed) + ": " + fault.what());
        return false;
    }
}

// Records a result of 100 for difficulties 0, 1 and 2 of each listed stage, all with one shared
// time. These are the three difficulties StageEntranceView::MedalCount looks up.
void SettingsScreenView::UnlockAllTheStages() {
    const auto now = std::chrono::system_clock::now();
    for (const auto& stage : GameContext::List()) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            DataRecorder::SetResult(stage->stageId, difficulty, 100, now);
        }
    }
}

// Updates every control silently. If the slider saves 0.3 and the music switch were turned on with
// notification, its handler would overwrite that 0.3 with 1.
void SettingsScreenView::SyncVolumes() {
    const PreferenceData& preferences = Preferences();
    if (backgroundMusic) {
        backgroundMusic->LoadVolumeFromData(preferences.musicVolume);
    }
    if (soundEffect) {
        soundEffect->LoadVolumeFromData(preferences.soundVolume);
    }
    if (musicSwitch) {
        musicSwitch->SetIsOnWithoutNotify(preferences.musicVolume > 0.0f);
    }
    if (soundSwitch) {
        soundSwitch->SetIsOnWithoutNotify(preferences.soundVolume > 0.0f);
    }
}

// The strings are the names under which the fields are looked up, so they must match the screen's
// data when a member is renamed.
void SettingsScreenView::Bind(SettingsScreenView& self, Engine::FieldReader& fields) {
    fields.Read("container", self.container);
    fields.Read("title", self.title);
    fields.Read("backButton", self.backButton);
    fields.Read("quitGameButton", self.quitGameButton);
    fields.Read("unlockAllStageButton", self.unlockAllStageButton);
    fields.Read("backgroundMusic", self.backgroundMusic);
    fields.Read("soundEffect", self.soundEffect);
}

}  // namespace Project
