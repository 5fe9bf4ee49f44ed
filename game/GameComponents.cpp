/*
 * Registers the component types that templates can name, in two layers. The game layer covers
 * helpers, battle, terrain and menus; the template layer registers the engine's components, then
 * calls the game layer and adds the demo controller.
 */
#include "game/GameComponents.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIComponentFields.h"
#include "game/battle/BattleComponents.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/UIHelperFields.h"
#include "game/screens/battle/BattleScreens.h"
#include "game/screens/menu/DictionaryComponents.h"
#include "game/screens/menu/ExerciseEndlessComponents.h"
#include "game/screens/menu/MenuComponents.h"
#include "game/showcase/DemoController.h"
#include "game/terrain/TerrainViews.h"

namespace Project {

void RegisterGameComponents() {
    Orvane::Core::UIHelperFields::RegisterAll();
    RegisterBattleComponents();
    RegisterBattleScreens();
    TerrainViews::Register();
    MenuComponents::Register();
    DictionaryComponents::Register();
    RegisterExerciseEndlessComponents();
    // Only stores the callable; no event system is made until something calls it.
    Orvane::Core::ScreenLoader::ensureEventSystem = [] { Engine::EventSystem::EnsureExists(); };
}

void RegisterTemplateComponents() {
    Engine::AnimationSystem::RegisterComponents();
    Engine::RegisterPhysicsComponents();
    Engine::RenderComponents::Register();
    // UISystem::Install makes this same call, but here no application hooks are needed.
    Engine::UIComponentFields::RegisterAll();
    RegisterGameComponents();
    DemoController::Register();
}

}  // namespace Project
