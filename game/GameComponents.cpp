#include "game/GameComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/ui/UIHelperFields.h"

namespace Project {

void RegisterGameComponents() {
    Orvane::Core::UIHelperFields::RegisterAll();
    Engine::ComponentRegistry::Register<CustomAnimationBakedAnimator>("CustomAnimationBakedAnimator",
                                                                      &CustomAnimationBakedAnimator::Bind);
    Orvane::Core::ScreenLoader::ensureEventSystem = [] { Engine::EventSystem::EnsureExists(); };
}

}  // namespace Project
