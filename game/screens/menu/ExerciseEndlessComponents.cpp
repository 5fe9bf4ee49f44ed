/*
 * Registers component types by name together with the Bind function that fills each one's fields.
 * The story components are registered first through their own function, then the exercise
 * entrance, the endless screen and its leaderboard row.
 */
#include "game/screens/menu/ExerciseEndlessComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/screens/menu/EndlessModeView.h"
#include "game/screens/menu/ExerciseEntranceView.h"
#include "game/story/StoryComponents.h"

namespace Project {

void RegisterExerciseEndlessComponents() {
    RegisterStoryComponents();
    Engine::ComponentRegistry::Register<ExerciseEntranceView>("ExerciseEntranceView",
                                                              &ExerciseEntranceView::Bind);
    Engine::ComponentRegistry::Register<EndlessModeView>("EndlessModeView", &EndlessModeView::Bind);
    Engine::ComponentRegistry::Register<UserView>("UserView", &UserView::Bind);
}

}  // namespace Project
