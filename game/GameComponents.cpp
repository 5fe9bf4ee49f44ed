#include "game/GameComponents.h"

#include "engine/ui/EventSystem.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/UIHelperFields.h"
#include "game/screens/menu/MenuComponents.h"

namespace Project {

void RegisterGameComponents() {
    Orvane::Core::UIHelperFields::RegisterAll();
    MenuComponents::Register();
    Orvane::Core::ScreenLoader::ensureEventSystem = [] { Engine::EventSystem::EnsureExists(); };
}

}  // namespace Project
