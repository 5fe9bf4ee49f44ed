/*
 * Answers a found enemy with a short fan from the unit's own position. The enemy sets the
 * direction, while the hits are left to the fan.
 */
#include "game/towers/TowerView_Freezer.h"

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

void TowerView_Freezer::Register() {
    Engine::ComponentRegistry::Register<TowerView_Freezer>(
        "TowerView_Freezer",
        [](TowerView_Freezer& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_Freezer::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    Animate("Attack");
    FaceTowards(enemy->transform().position());
    // A radius of 2 gives a reach of 3. The fan gets one second and stops at the unit's
    // penetration count, so turning must come before it is placed.
    Sweep(1.5f * Attributes().radius, 1.0f, Attributes().penetration, "Hit_Warrior", transform());
}

}  // namespace Project
