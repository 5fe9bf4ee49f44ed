#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/AbstractView.h"

namespace Project {

// The first screen: signs the player in as a guest and moves on to what follows the opening story.
class TitleScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/Title/TitleScreenView";
    static constexpr int tier = 3;

    Engine::Ref<Engine::Button> signInAsGuestButton;
    Engine::Ref<Engine::Button> signInWithGoogleButton;
    Engine::Ref<Engine::GameObject> buttonContainer;

    static TitleScreenView& Create();
    void CheckAccount();
    void SignInAsGuest();
    void StartGame();
    void OnSignInFail();

    // Past the exercises (best level above 4, or skipped): the world map; else the exercise entrance.
    static bool NextIsWorldMap();
    static void GoToNextScreen();

    void Awake() override;
    void Update() override;

    static void Bind(TitleScreenView& view, Engine::FieldReader& fields);

private:
    bool starting = false;
};

}  // namespace Project
