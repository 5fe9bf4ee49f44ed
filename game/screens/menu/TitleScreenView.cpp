/*
 * Passes the player from the title to the first real screen without waiting for a tap. Awake runs
 * CheckAccount, which signs in as a guest and ends in StartGame; that only raises a flag. Update
 * sees the flag, closes the title and goes on to the opening story or straight to GoToNextScreen.
 */
#include "game/screens/menu/TitleScreenView.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/ScreenLoader.h"
#include "game/progress/DataManager.h"
#include "game/progress/LocalData.h"
#include "game/screens/menu/ScreenRoutes.h"
#include "game/screens/menu/WorldMapScreenFactory.h"

namespace Project {

void TitleScreenView::Bind(TitleScreenView& view, Engine::FieldReader& fields) {
    fields.Read("signInAsGuestButton", view.signInAsGuestButton);
    fields.Read("signInWithGoogleButton", view.signInWithGoogleButton);
    fields.Read("buttonContainer", view.buttonContainer);
}

TitleScreenView& TitleScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<TitleScreenView>(path, tier);
}

void TitleScreenView::Awake() {
    signInAsGuestButton->onClick.AddListener([this] { SignInAsGuest(); });
    Engine::SoundManager::Instance().StopAll();
    CheckAccount();
}

// No account is looked up here: the buttons are hidden and the guest path is taken at once.
void TitleScreenView::CheckAccount() {
    buttonContainer->SetActive(false);
    SignInAsGuest();
}

void TitleScreenView::SignInAsGuest() {
    buttonContainer->SetActive(false);
    StartGame();
}

void TitleScreenView::OnSignInFail() {
    buttonContainer->SetActive(true);
}

void TitleScreenView::StartGame() {
    // The title (with the game's name) stays up for one frame, so start-up finishes first.
    starting = true;
}

void TitleScreenView::Update() {
    if (!starting) {
        return;
    }
    // Lowered before anything else, so a further Update cannot start the game twice.
    starting = false;
    Dispose();
    // Players who have played an exercise have seen the story: it skips at once.
    if (ScreenRoutes::openingStory && DataManager<LocalData>::Data().player.bestExerciseLevel == 0) {
        // The title is already disposed here, so the continuation captures nothing and calls a
        // static method.
        ScreenRoutes::openingStory([] { GoToNextScreen(); });
        return;
    }
    GoToNextScreen();
}

bool TitleScreenView::NextIsWorldMap() {
    const auto& player = DataManager<LocalData>::Data().player;
    // A best level of 4 still leads to the exercise entrance, 5 to the world map.
    return player.bestExerciseLevel > 4 || player.isSkipExercise;
}

void TitleScreenView::GoToNextScreen() {
    if (!NextIsWorldMap()) {
        // The route is optional; when it is not set, the world map serves as the fallback so the
        // player is not left without a screen.
        if (ScreenRoutes::exerciseEntrance) {
            ScreenRoutes::exerciseEntrance();
            return;
        }
        Engine::Log::Warning("The exercise entrance is not in this build; opening the world map");
    }
    WorldMapScreenFactory::Instantiate(false, false, 1);
}

}  // namespace Project
