#include "game/showcase/Showcase.h"

#include "engine/render/RenderSettings.h"
#include "engine/resources/Templates.h"
#include "engine/ui/EventSystem.h"
#include "game/showcase/DemoController.h"

namespace Project {

void BuildShowcase() {
    DemoController::Register();
    Engine::RenderSettings::ambientLight = Engine::Color(0.42f, 0.45f, 0.52f);
    Engine::RenderSettings::shadowDistance = 40.0f;
    Engine::Instantiate("Prefabs/Demo/DemoWorld");
    Engine::Instantiate("Prefabs/Demo/DemoCanvas");
    Engine::EventSystem::EnsureExists();
}

}  // namespace Project
