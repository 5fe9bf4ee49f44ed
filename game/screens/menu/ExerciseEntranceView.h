#pragma once

#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/ScreenCategory.h"
#include "game/framework/AbstractView.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/stages/GameContext.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// Shows the next exercise (map, units, skills) and starts it; a new player is sent on by itself.
class ExerciseEntranceView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Screens/ExerciseEntrance/ExerciseEntranceView";
    static constexpr const char* storyLoadingPath = "Prefabs/Screens/Loading/LoadingStoryView";
    static constexpr int sortTier = 3;
    static constexpr int storyLoadingTier = 10;
    static constexpr float storyLoadingSeconds = 3.5f;
    // Exercises below this start by themselves, one after another.
    static constexpr int automaticLevels = 5;
    static constexpr const char* welcomeEvent = "Welcome";

    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Orvane::Core::CommonContainer> towerContainer;
    Engine::Ref<Orvane::Core::CommonContainer> skillContainer;
    Engine::Ref<Engine::Button> enterButton;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::GameObject> entranceUI;
    Engine::Ref<Engine::GameObject> completedText;
    int currentLevel = 0;

    // Set by the menus: attaches the footer of a category to a screen, and shows its welcome guide.
    static inline std::function<void(Orvane::Core::AbstractView&, ScreenCategory)> attachFooter;
    static inline std::function<void()> showWelcomeGuide;

    static ExerciseEntranceView& Create();

    static std::shared_ptr<GameContext> GetGameContext(int level);
    static void EnterExercise(int level);
    bool completed() const;

    void Start() override;

    static void Bind(ExerciseEntranceView& self, Engine::FieldReader& fields);

private:
    void ShowExercise(const GameContext& exercise);
    void StartAutomatically();
    static void StartBattle(const std::shared_ptr<GameContext>& context);

    bool entering = false;
};

}  // namespace Project
