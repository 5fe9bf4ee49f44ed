#include "game/GameComponents.h"

#include "engine/ui/EventSystem.h"
#include "game/battle/BattleComponents.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/UIHelperFields.h"
#include "game/screens/battle/BattleScreens.h"
#include "game/terrain/TerrainViews.h"

namespace Project {

void RegisterGameComponents() {
    Orvane::Core::UIHelperFields::RegisterAll();
    RegisterBattleComponents();
    RegisterBattleScreens();
    TerrainViews::Register();
    Orvane::Core::ScreenLoader::ensureEventSystem = [] { Engine::EventSystem::EnsureExists(); };
}

}  // namespace Project
