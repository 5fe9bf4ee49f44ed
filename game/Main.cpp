/*
 * Brings the game up in one fixed sequence and decides where an exercise leads when the player
 * leaves it. Start runs the steps one after another and reports each through Done, so the order
 * can be observed from outside. SetTutorial and TutorialList share the exitCallback of the
 * exercise contexts: the first points it at the world map, the second overwrites it for the row
 * that is tapped.
 */
#include "game/Main.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/data/Master.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PreferenceData.h"
#include "game/screens/common/BackKey.h"
#include "game/screens/menu/BattleLaunch.h"
#include "game/screens/menu/CommonListScreenView.h"
#include "game/screens/menu/NavigatorFactory.h"
#include "game/screens/menu/SettingsVolumes.h"
#include "game/screens/menu/TitleScreenFactory.h"
#include "game/screens/menu/WorldMapScreenFactory.h"
#include "game/stages/GameContext.h"

namespace Project {

namespace {
// Indices into GameContext::exercises(), both inclusive, so entry 0 is passed over. The loops also
// stop at the list's size, so a shorter list is not overrun.
constexpr size_t firstExercise = 1, lastExercise = 5;

template <class T>
void OpenRecord() {
    DataManager<T>::StartRealMode();
    DataManager<T>::Data();
}
}  // namespace

Main& Main::Create() {
    return Engine::GameObject::Create("Main").AddComponent<Main>();
}

// The hook is optional, and calling an empty std::function would throw, hence the test.
void Main::Done(std::string_view step) {
    if (stepDone) {
        stepDone(step);
    }
}

void Main::Start() {
    Engine::Application::targetFrameRate = frameRate;
    Done("frame rate");
    // Records open before ManageAudio, which applies the volumes stored in them.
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
    if (!Engine::Application::isDebugBuild()) {
        Engine::Log::SetEnabled(false);
    }
    Done("log");
    GameContext::LoadStageDataset();
    Master::LoadEnemyMasterDataset();
    Master::LoadTowerMasterDataset();
    Done("master data");
}

void Main::ManageAudio() {
    Engine::SoundManager::Instance().StopAll();
    SettingsVolumes::Install();
}

void Main::SetTutorial() {
    auto& exercises = GameContext::exercises();
    // Captures nothing, so one callback serves all the exercises. The skip flag is saved before
    // the world map opens.
    const auto leave = [] {
        DataManager<LocalData>::Data().player.isSkipExercise = true;
        DataManager<LocalData>::Save();
        WorldMapScreenFactory::Instantiate(false, false, 1);
    };
    for (size_t i = firstExercise; i <= lastExercise && i < exercises.size(); ++i) {
        exercises[i]->exitCallback = leave;
    }
}

void Main::TutorialList() {
    CommonListScreenView& list = *CommonListScreenView::Create();
    NavigatorFactory::Instantiate(list).SetTitle("Exercises", Engine::TextAnchor::MiddleLeft);
    if (list.title) {
        list.title->gameObject().SetActive(false);
    }
    const Engine::Ref<CommonListScreenView> screen(list);
    auto& exercises = GameContext::exercises();
    for (size_t i = firstExercise; i <= lastExercise && i < exercises.size(); ++i) {
        // The context is captured by value, so each row keeps its own exercise after the loop
        // ends.
        list.AddButton(exercises[i]->title, [screen, context = exercises[i]] {
            // The list closes at the first tap, so a second one starts nothing.
            if (!screen || screen->disposed()) {
                return;
            }
            screen->Dispose();
            // Replaces what SetTutorial installed and stays on the context after this run.
            context->exitCallback = [] { TutorialList(); };
            BattleLaunch::Start(context, nullptr, [] { TutorialList(); });
        });
    }
}

}  // namespace Project
