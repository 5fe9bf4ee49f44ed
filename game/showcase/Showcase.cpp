/*
 * Assembles the showcase scene in a fixed order. The controller is registered before the templates
 * are instantiated, and the battle overlay comes last because its Start looks up objects of the
 * world and the panel by name.
 */
#include "game/showcase/Showcase.h"

#include <vector>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/showcase/BattleOverlayDemo.h"
#include "game/showcase/DemoController.h"

namespace Project {

namespace {
// The road of the showcase world: a row of tiles the walkers pace along.
std::vector<glm::ivec2> RoadTiles() {
    // Thirteen tiles, x from -6 to 6 with both ends included, all at second coordinate 0.
    std::vector<glm::ivec2> tiles;
    for (int x = -6; x <= 6; ++x) {
        tiles.emplace_back(x, 0);
    }
    return tiles;
}
}  // namespace

void BuildShowcase() {
    DemoController::Register();
    Engine::RenderSettings::ambientLight = Engine::Color(0.42f, 0.45f, 0.52f);
    Engine::RenderSettings::shadowDistance = 40.0f;
    Engine::NavMeshSurface::Build(RoadTiles());
    Engine::Instantiate("Prefabs/Demo/DemoWorld");
    Engine::Instantiate("Prefabs/Demo/DemoCanvas");
    Engine::EventSystem::EnsureExists();
    Engine::GameObject::Create("Battle Overlay").AddComponent<BattleOverlayDemo>();
}

}  // namespace Project
