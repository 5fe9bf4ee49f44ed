/*
 * Turns to the found enemy, lunges at it and opens a fan when the lunge arrives. The hits come
 * from the fan, not from the lunge.
 */
#include "game/towers/TowerView_Hammer.h"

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

void TowerView_Hammer::Register() {
    Engine::ComponentRegistry::Register<TowerView_Hammer>(
        "TowerView_Hammer",
        [](TowerView_Hammer& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_Hammer::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    FaceTowards(enemy->transform().position());
    Animate("Swing");
    // Tied to the target, so no fan appears if that enemy is gone on arrival. Radius and
    // penetration are read then, not at the start.
    Lunge(1.0f, *enemy, [this](EnemyView&) {
        Sweep(1.5f * Attributes().radius, 5.0f, Attributes().penetration, "Hit_Hammer", transform());
    });
}

}  // namespace Project
