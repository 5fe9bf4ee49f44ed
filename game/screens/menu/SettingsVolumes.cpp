/*
 * Pushes the saved music and sound volumes into the sound manager, once on Install and again on
 * each preference update.
 */
#include "game/screens/menu/SettingsVolumes.h"

#include <memory>

#include "engine/audio/SoundManager.h"
#include "game/progress/DataManager.h"
#include "game/progress/PreferenceData.h"

namespace Project {

void SettingsVolumes::Install() {
    // Being static, the subscription outlives the screen that installed it. Later calls find it
    // set, so no second listener is added.
    static std::shared_ptr<Orvane::Core::SimpleSubjectSubscription> subscription;
    if (!subscription) {
        subscription = DataManager<PreferenceData>::DataUpdated().Subscribe([] { Apply(); });
    }
    Apply();
}

void SettingsVolumes::Apply() {
    const PreferenceData& preferences = DataManager<PreferenceData>::Data();
    auto& sound = Engine::SoundManager::Instance();
    sound.SetGlobalMusicVolume(preferences.musicVolume);
    sound.SetGlobalSoundVolume(preferences.soundVolume);
}

}  // namespace Project
