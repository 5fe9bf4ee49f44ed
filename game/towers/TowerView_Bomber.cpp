/*
 * Drops a bomb on a randomly picked nearby tile, whatever enemy the search found. Attack chooses
 * the tile and turns the unit at once, while the throw itself goes to the battle in a delayed
 * call.
 */
#include "game/towers/TowerView_Bomber.h"
#include "game/data/OutcomeRandom.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/towers/ITowerHost.h"

namespace Project {

void TowerView_Bomber::Register() {
    Engine::ComponentRegistry::Register<TowerView_Bomber>(
        "TowerView_Bomber",
        [](TowerView_Bomber& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

// Ignores the enemy: the bomb goes onto a random route tile within reach and waits there.
void TowerView_Bomber::Attack(EnemyView*) {
    const auto tiles = FindTilesAround(Address(), 1.5f * Attributes().radius);
    // Indexing needs at least one tile, so an empty list ends the attack before the random draw.
    if (tiles.empty()) {
        return;
    }
    const glm::ivec2 tile =
        tiles[static_cast<size_t>(OutcomeRandom::Range(0, static_cast<int>(tiles.size())))];
    FaceTowards(VectorExtensions::ToVector3InYPlaneScaled(tile));
    Animate("Throw");
    // The tile is fixed now, but strength, special1 and position are read 0.15 seconds later.
    After(0.15f, [this, tile] {
        Battle()->ThrowTomatoBomb(tile, Attributes().strength, Attributes().special1 > 0,
                                  transform().position());
    });
}

}  // namespace Project
