/*
 * Brings the game up in a fixed order: frame rate, saved records, audio, title screen, tutorial
 * callbacks, logging, then master data. Each step is reported through the optional stepDone
 * callback. The records come first because the volume is read from the preferences. Afterwards one
 * subscription keeps the volume in line with the preferences until the object is destroyed.
 */
#include "game/battle/Main.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/data/Master.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PreferenceData.h"
#include "game/screens/menu/BackKey.h"
#include "game/screens/menu/TitleScreenFactory.h"
#include "game/screens/menu/WorldMapScreenFactory.h"
#include "game/stages/GameContext.h"

namespace Project {

namespace {
template <class T>
void OpenRecord() {
    // The mode is switched before the first access, so Data() already works on the real record.
    // Its result is not needed here.
    DataManager<T>::StartRealMode();
    DataManager<T>::Data();
}
}  // namespace

Main& Main::Create() {
    return Engine::GameObject::Create("Main").AddComponent<Main>();
}

void Main::Done(std::string_view step) {
    if (stepDone) {
        stepDone(step);
    }
}

void Main::Start() {
    Engine::Application::targetFrameRate = frameRate;
    Done("frame rate");
    OpenRecord<LocalData>();
    OpenRecord<PlayerData>();
    OpenRecord<PreferenceData>();
    OpenRecord<DebugData>();
    Done("records");
    ManageAudio();
    Done("audio");
    BackKey::Install();
    TitleScreenFactory::Instantiate();
    Done("title");
    SetTutorial();
    Done("exercises");
    // Outside debug builds logging goes off here, so the steps above can still log while the data
    // sets below load silently.
    if (!Engine::Application::isDebugBuild()) {
        Engine::Log::SetEnabled(false);
    }
    Done("log");
    GameContext::LoadStageDataset();
    Master::LoadEnemyMasterDataset();
    Master::LoadTowerMasterDataset();
    Done("master data");
}

void Main::OnDestroy() {
    if (preferenceSubscription) {
        preferenceSubscription->Dispose();
    }
}

void Main::ManageAudio() {
    Engine::SoundManager::Instance().StopAll();
    // Applied once directly, so the saved volumes hold without waiting for a preference to change.
    ChangeAudioVolume();
    // Dropping an earlier subscription first keeps a repeated call from setting the volume twice
    // per update.
    if (preferenceSubscription) {
        preferenceSubscription->Dispose();
    }
    preferenceSubscription =
        DataManager<PreferenceData>::DataUpdated().Subscribe([] { ChangeAudioVolume(); });
}

void Main::ChangeAudioVolume() {
    const PreferenceData& preferences = DataManager<PreferenceData>::Data();
    Engine::SoundManager::Instance().SetGlobalMusicVolume(preferences.musicVolume);
    Engine::SoundManager::Instance().SetGlobalSoundVolume(preferences.soundVolume);
}

void Main::SetTutorial() {
    auto& exercises = GameContext::exercises();
    const auto leave = [] {
        // The flag is saved before the map opens, so leaving an exercise is remembered even if the
        // game closes right after.
        DataManager<LocalData>::Data().player.isSkipExercise = true;
        DataManager<LocalData>::Save();
        WorldMapScreenFactory::Instantiate(false, false, 1);
    };
    // Entry 0 keeps its own callback; entries 1 to 5 get this one. A shorter list is allowed: with
    // four entries, only 1 to 3 are set.
    for (size_t i = 1; i <= 5 && i < exercises.size(); ++i) {
        exercises[i]->exitCallback = leave;
    }
}

}  // namespace Project
