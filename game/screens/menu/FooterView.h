#pragma once

#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ScreenCategory.h"
#include "game/framework/AbstractView.h"
#include "game/screens/menu/ScreenRoutes.h"
#include "game/screens/menu/TapOnce.h"

namespace Project {

class WelcomeScreenView;

// The bottom bar that switches between the main menu screens.
class FooterView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/Footer/FooterView";
    static constexpr int tier = 5;
    static constexpr const char* welcomeEvent = "Welcome";
    static constexpr float switchSeconds = 0.5f;

    // 0 exercises, 1 stages, 2 enemy dictionary, 3 unit dictionary, 4 endless mode.
    std::vector<Engine::Ref<Engine::Button>> mainButtons;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> returnButton;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<WelcomeScreenView> welcomeScreen;
    Engine::Ref<Orvane::Core::AbstractView> parentView;

    static FooterView& Create();
    void SetParentView(Orvane::Core::AbstractView& parent, ScreenCategory category);
    void Resize(int index);
    void ShowWelcomeScreen();
    // Shows the guide unless the player has seen it; the sight is saved at once, so a quit during
    // the guide does not bring it back.
    bool ShowWelcomeScreenOnce();
    void GoToSettingsScreen();
    void PlayNextScene(int index);

    void Awake() override;

    static int ButtonIndex(ScreenCategory category);
    static void Bind(FooterView& view, Engine::FieldReader& fields);

private:
    std::vector<Engine::Button*> AllButtons() const;
    // The opener of a footer target built elsewhere; null for the stage button.
    static const ScreenRoutes::Opener* RouteOf(int index);

    Engine::CompositeDisposable timers;
    TapOnce switchOnce;
};

}  // namespace Project
