/*
 * Launches a toast at the tower's fixed target tile and ignores the enemy argument. The tower's
 * kind decides which of two projectiles is used; the rest of the shot is the same for both.
 */
#include "game/towers/TowerView_Mortar.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/AreaHitterView.h"
#include "game/towers/HitterView.h"
#include "game/towers/ProjectileView_Bullet.h"

namespace Project {

void TowerView_Mortar::Register() {
    Engine::ComponentRegistry::Register<TowerView_Mortar>(
        "TowerView_Mortar",
        [](TowerView_Mortar& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

// Mortars aim at a tile, never at an enemy: with no tile chosen yet they hold fire.
void TowerView_Mortar::Attack(EnemyView*) {
    // The target is optional and is dereferenced below, so this test has to come first.
    if (!towerData().fixedTargetPosition) {
        return;
    }
    Animate("Attack");
    const TowerKind kind = towerMaster().kind;
    // The three damage kinds throw the large toast; other kinds get the plain one.
    const bool large = kind == TowerKind::Mortar_Damage1 || kind == TowerKind::Mortar_Damage2 ||
                       kind == TowerKind::Mortar_Damage3;
    if (ProjectileView* toast = Shoot(large ? "Toast_Large" : "Toast", ShotOrigin(),
                                      *towerData().fixedTargetPosition, 1.0f, 0, false)) {
        // glm takes w first here, so this is the identity: the toast starts unrotated, whatever
        // direction it was shot in.
        toast->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace Project
