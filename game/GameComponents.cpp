#include "game/GameComponents.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIComponentFields.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/UIHelperFields.h"
#include "game/screens/menu/ExerciseEndlessComponents.h"
#include "game/showcase/DemoController.h"

namespace Project {

void RegisterGameComponents() {
    Orvane::Core::UIHelperFields::RegisterAll();
    RegisterExerciseEndlessComponents();
    Orvane::Core::ScreenLoader::ensureEventSystem = [] { Engine::EventSystem::EnsureExists(); };
}

void RegisterTemplateComponents() {
    Engine::RegisterPhysicsComponents();
    Engine::RenderComponents::Register();
    Engine::UIComponentFields::RegisterAll();
    RegisterGameComponents();
    DemoController::Register();
}

}  // namespace Project
