/*
 * Turns to the found enemy, starts the attack clip and lunges the container forward. The common
 * unit code carries out the movement.
 */
#include "game/towers/TowerView_HipAttacker.h"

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

void TowerView_HipAttacker::Register() {
    Engine::ComponentRegistry::Register<TowerView_HipAttacker>(
        "TowerView_HipAttacker",
        [](TowerView_HipAttacker& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_HipAttacker::Attack(EnemyView* enemy) {
    // Null must be ruled out first, since the second test reads the enemy's master record.
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    FaceTowards(enemy->transform().position());
    Animate("Attack");
    // A pace of 1 leaves the lunge durations unscaled, and this form isn't tied to a target.
    Lunge(1.0f, [] {});
}

}  // namespace Project
