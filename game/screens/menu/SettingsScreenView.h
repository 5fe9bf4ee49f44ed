#pragma once

#include <memory>
#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/AbstractView.h"
#include "game/framework/SimpleSubject.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/screens/menu/CommonListScreenView.h"
#include "game/screens/menu/SoundUI.h"

namespace Project {

// Music and sound switches and sliders, the display settings and "Quit Game"; below them the
// debug menu while the saved debug flag is on.
class SettingsScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* kPath = "Prefabs/Screens/Settings/SettingsScreenView";
    static constexpr int kTier = 3;
    static constexpr const char* labFailed = "The balance lab could not be opened";

    // Element templates: 0 a header, 1 a button row, 2 a switch row (a toggle with its label).
    Engine::Ref<Orvane::Core::CommonContainer> container;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> quitGameButton;
    Engine::Ref<Engine::Button> unlockAllStageButton;
    Engine::Ref<SoundUI> backgroundMusic;
    Engine::Ref<SoundUI> soundEffect;

    static SettingsScreenView* Create();
    void SetContext(bool debugMode);
    void SetEvent();
    void CreateSettingsMenu();
    void CreateDebugMenu();
    static void UnlockAllTheStages();
    // The debug list of exercises, each started directly; its back button returns to settings.
    static CommonListScreenView* OpenExerciseList();
    // Starts the balance lab, whose exit comes back here; false, with a popup saying why, when it
    // could not be built.
    static bool OpenBalanceLab();

    void Awake() override;
    void OnDestroy() override;
    static void Bind(SettingsScreenView& self, Engine::FieldReader& fields);

private:
    Engine::Toggle& AddSwitch(const std::string& label, bool on, std::function<void(bool)> changed);
    void ShowQuitPopup();
    // Puts sliders and switches back on the saved volumes after any save of the preferences.
    void SyncVolumes();

    Engine::Ref<Engine::Toggle> musicSwitch;
    Engine::Ref<Engine::Toggle> soundSwitch;
    std::shared_ptr<Orvane::Core::SimpleSubjectSubscription> preferenceUpdates;
};

}  // namespace Project
