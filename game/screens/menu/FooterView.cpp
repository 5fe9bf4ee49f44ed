/*
 * Runs the bottom bar: its buttons share one tap-once switch, and a tap opens the target screen
 * and then disposes the parent screen. Awake wires the buttons, and SetParentView has to follow
 * before the first tap, since the parent is what a switch takes away. When a target has no opener,
 * the switch is released so that the bar works again.
 */
#include "game/screens/menu/FooterView.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/LoadingScreenFactory.h"
#include "game/data/GameVersion.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataManager.h"
#include "game/progress/DataRecorder.h"
#include "game/progress/LocalData.h"
#include "game/screens/menu/ChildScreen.h"
#include "game/screens/menu/ScreenRoutes.h"
#include "game/screens/menu/StageListScreenFactory.h"
#include "game/screens/menu/TapOnce.h"
#include "game/screens/menu/WelcomeScreenView.h"
#include "game/screens/menu/WorldMapScreenFactory.h"

namespace Project {

void FooterView::Bind(FooterView& view, Engine::FieldReader& fields) {
    fields.Read("mainButtons", view.mainButtons);
    fields.Read("settingsButton", view.settingsButton);
    fields.Read("returnButton", view.returnButton);
    fields.Read("versionText", view.versionText);
    fields.Read("welcomeScreen", view.welcomeScreen);
}

FooterView& FooterView::Create() {
    return *Orvane::Core::ScreenLoader::Load<FooterView>(path, tier);
}

// Gives the position in mainButtons. Hero has no button there and yields -1, an index that no
// button matches.
int FooterView::ButtonIndex(ScreenCategory category) {
    switch (category) {
        case ScreenCategory::Exercise:
            return 0;
        case ScreenCategory::Stage:
            return 1;
        case ScreenCategory::Enemy:
            return 2;
        case ScreenCategory::Tower:
            return 3;
        case ScreenCategory::Endless:
            return 4;
        case ScreenCategory::Hero:
            break;
    }
    return -1;
}

std::vector<Engine::Button*> FooterView::AllButtons() const {
    std::vector<Engine::Button*> all;
    for (const auto& button : mainButtons) {
        all.push_back(button.Get());
    }
    all.push_back(settingsButton.Get());
    all.push_back(returnButton.Get());
    return all;
}

void FooterView::Awake() {
    versionText->text = std::string("v") + GameVersion() + " (" +
                        (Engine::Application::isDebugBuild() ? "debug" : "release") + ")";
    // One switch per footer: the first tap stops every button of the bar.
    switchOnce = TapOnce(AllButtons());
    // The index is captured by value, because the loop variable is gone by the time a tap arrives.
    for (size_t i = 0; i < mainButtons.size(); ++i) {
        switchOnce.Bind(*mainButtons[i], [this, i] { PlayNextScene(static_cast<int>(i)); });
    }
    // Return goes the same way as the stage button: index 1 has no route, so the saved
    // stageListMode picks the list or the world map.
    switchOnce.Bind(*returnButton, [this] { PlayNextScene(1); });
    switchOnce.Bind(*settingsButton, [this] { GoToSettingsScreen(); });
    welcomeScreen->gameObject().SetActive(false);
}

void FooterView::SetParentView(Orvane::Core::AbstractView& parent, ScreenCategory category) {
    ChildScreen::AttachTo(*this, parent);
    parentView = Engine::Ref<Orvane::Core::AbstractView>(parent);
    // For Tower, index 3 grows to 1.25 and the others shrink to 0.75. Hero would shrink them all,
    // so the prefab's sizes are left alone.
    if (category != ScreenCategory::Hero) {
        Resize(ButtonIndex(category));
    }
}

void FooterView::Resize(int index) {
    for (size_t i = 0; i < mainButtons.size(); ++i) {
        const float scale = static_cast<int>(i) == index ? 1.25f : 0.75f;
        mainButtons[i]->transform().SetLocalScale({scale, scale, 1.0f});
    }
}

void FooterView::ShowWelcomeScreen() {
    // The footer is set before activation, so whatever the guide runs on becoming active already
    // finds it.
    welcomeScreen->footer = Engine::Ref<FooterView>(*this);
    welcomeScreen->gameObject().SetActive(true);
}

// True only when this call opened the guide; once the event is recorded, later calls return false.
bool FooterView::ShowWelcomeScreenOnce() {
    if (DataRecorder::CheckExperiencedOneTiemEvent(welcomeEvent)) {
        return false;
    }
    DataRecorder::SetExperiencedOneTimeEvnet(welcomeEvent);
    DataManager<LocalData>::Save();
    ShowWelcomeScreen();
    return true;
}

void FooterView::GoToSettingsScreen() {
    if (!ScreenRoutes::Open(ScreenRoutes::settings)) {
        // Only a popup came up, so the parent stays and the bar must take taps again.
        switchOnce.Release();
        return;
    }
    if (parentView) {
        parentView->Dispose();
    }
}

// Returns a pointer to the static opener, not a copy, so an opener installed later is still seen.
// Any index outside 1 to 4, such as 0, leads to the exercise entrance.
const ScreenRoutes::Opener* FooterView::RouteOf(int index) {
    switch (index) {
        case 1:
            return nullptr;
        case 2:
            return &ScreenRoutes::enemyDictionary;
        case 3:
            return &ScreenRoutes::towerDictionary;
        case 4:
            return &ScreenRoutes::endlessMode;
        default:
            return &ScreenRoutes::exerciseEntrance;
    }
}

void FooterView::PlayNextScene(int index) {
    const ScreenRoutes::Opener* route = RouteOf(index);
    // A null route means the stage screens, which are built below; a route that points to an empty
    // opener has no screen to show.
    if (route && !*route) {
        // The player stays where they are and is told why.
        ScreenRoutes::Open(*route);
        switchOnce.Release();
        return;
    }
    Engine::Ref<LoadingScreenView> loading = &LoadingScreenFactory::Instantiate("Loading data");
    if (route) {
        ScreenRoutes::Open(*route);
    } else if (DataManager<LocalData>::Data().player.stageListMode) {
        StageListScreenFactory::Instantiate(false);
    } else {
        WorldMapScreenFactory::Instantiate(false, false, 1);
    }
    // The old screen stays for switchSeconds while the new one comes up. Both references are
    // tested because either view may be gone by then, and the parent is disposed last because this
    // footer goes with it.
    Engine::Observable::Timer(switchSeconds)
        .Subscribe([this, loading] {
            if (loading) {
                loading->Dispose();
            }
            if (parentView) {
                parentView->Dispose();
            }
        })
        .AddTo(timers);
}

}  // namespace Project
