/*
 * Fills the function slots of the dictionaries, the footer routes, the exercise entrance, endless
 * mode and the battle UI with lambdas that call the real factories. Those screens then need not
 * include the factories themselves. Install has to run before the player can use the menus, since
 * an empty route only brings up a popup in ScreenRoutes::Open. Running it again simply replaces
 * the lambdas.
 */
#include "game/screens/menu/MenuRoutes.h"

#include "game/screens/battle/UICoordinator.h"
#include "game/screens/common/PopupContext.h"
#include "game/screens/common/PopupFactory.h"
#include "game/screens/menu/BattleLaunch.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "game/screens/menu/EndlessModeFactory.h"
#include "game/screens/menu/EndlessModeView.h"
#include "game/screens/menu/EnemyDictionaryScreenFactory.h"
#include "game/screens/menu/ExerciseEntranceFactory.h"
#include "game/screens/menu/ExerciseEntranceView.h"
#include "game/screens/menu/FooterFactory.h"
#include "game/screens/menu/FooterView.h"
#include "game/screens/menu/NavigatorFactory.h"
#include "game/screens/menu/ScreenRoutes.h"
#include "game/screens/menu/SettingsDisplay.h"
#include "game/screens/menu/SettingsScreenFactory.h"
#include "game/screens/menu/TowerDictionaryScreenFactory.h"
#include "game/screens/menu/UpgradePathScreenView.h"
#include "game/screens/menu/WorldMapScreenFactory.h"
#include "game/story/StoryDirector.h"

namespace Project {

void MenuRoutes::Install() {
    DictionaryPorts::showPopup = [](const std::string& text,
                                    const std::vector<DictionaryPorts::PopupButton>& buttons, bool big) {
        PopupContext popup;
        popup.SetText(text);
        // Buttons are added in the order given; an empty list leaves a popup with its text alone.
        for (const auto& button : buttons) {
            popup.SetButton(ButtonData(button.action).SetTitle(button.label));
        }
        PopupFactory::Instantiate(popup, big);
    };
    DictionaryPorts::attachNavigator = [](Orvane::Core::AbstractView& parent, const std::string& title,
                                          bool showBackButton) {
        INavigator& navigator = NavigatorFactory::Instantiate(parent);
        navigator.SetTitle(title, Engine::TextAnchor::MiddleLeft);
        if (showBackButton) {
            navigator.ShowBackButton();
        }
        // True tells the caller that a title bar is now in place; the hero screen hides its own
        // title on this answer.
        return true;
    };
    DictionaryPorts::attachFooter = [](Orvane::Core::AbstractView& parent, ScreenCategory category) {
        FooterFactory::Instantiate(parent, category);
    };
    DictionaryPorts::openWorldMap = [] { WorldMapScreenFactory::Instantiate(false, false, 1); };
    DictionaryPorts::startBattle = [](const std::shared_ptr<GameContext>& context) {
        BattleLaunch::Start(context, nullptr, nullptr);
    };
    // An Opener must return a shared IModel, so Handle wraps the view that the factory returns.
    // The exercise entrance and endless mode openers below return their factory's result directly,
    // as it already fits.
    ScreenRoutes::towerDictionary = [] {
        return DictionaryPorts::Handle(TowerDictionaryScreenFactory::Instantiate());
    };
    ScreenRoutes::enemyDictionary = [] {
        return DictionaryPorts::Handle(EnemyDictionaryScreenFactory::Instantiate());
    };
    // The false is debugMode, so settings opened from the menus start without it.
    ScreenRoutes::settings = [] {
        return DictionaryPorts::Handle(SettingsScreenFactory::Instantiate(false));
    };
    ScreenRoutes::exerciseEntrance = [] { return ExerciseEntranceFactory::Instantiate(); };
    // Over a battle it is an overlay, not a step of the screen history.
    UICoordinator::upgradePathOpener = [](TowerKind kind) -> Orvane::Core::AbstractView* {
        // The view is filled before it is returned, so the coordinator receives a pointer to an
        // overlay that already shows the given kind.
        UpgradePathScreenView* view = UpgradePathScreenView::Create();
        view->SetContext(kind);
        return view;
    };
    ScreenRoutes::endlessMode = [] { return EndlessModeFactory::Instantiate(); };
    // The callback is moved on to the story, so it is the director's task from here to call it;
    // nothing in this lambda does.
    ScreenRoutes::openingStory = [](std::function<void()> finished) {
        StoryDirector::Play(std::move(finished));
    };
    // The exercise entrance shows the welcome guide on the footer it was given.
    static Engine::Ref<FooterView> entranceFooter;
    ExerciseEntranceView::attachFooter = [](Orvane::Core::AbstractView& parent, ScreenCategory category) {
        // The reference is static, so both lambdas reach it without a capture and it outlives
        // Install. Each new entrance replaces the footer of the one before, so the guide appears
        // on the latest.
        entranceFooter = &FooterFactory::Instantiate(parent, category);
    };
    ExerciseEntranceView::showWelcomeGuide = [] {
        // Without a footer the request is dropped. With one, the footer itself checks whether the
        // player has seen the guide, so the entrance may ask every time.
        if (entranceFooter) {
            entranceFooter->ShowWelcomeScreenOnce();
        }
    };
    EndlessModeView::attachFooter = [](Orvane::Core::AbstractView& parent, ScreenCategory category) {
        FooterFactory::Instantiate(parent, category);
    };
    // Puts the saved frame rate cap and fullscreen state into effect here, so the player need not
    // open the settings screen first.
    SettingsDisplay::Load().Apply();
}

}  // namespace Project
