/*
 * Fires a red bullet at the enemy it is handed, if the tower may attack it. Attack creates and
 * sets up the bullet itself, taking radius, penetration and bouncing from the tower's attributes.
 */
#include "game/towers/TowerView_Sniper.h"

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

void TowerView_Sniper::Register() {
    Engine::ComponentRegistry::Register<TowerView_Sniper>(
        "TowerView_Sniper",
        [](TowerView_Sniper& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_Sniper::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    // Aims half a unit ahead of the enemy along its facing: one at x = 3 facing +x is shot at x =
    // 3.5.
    const glm::vec3 target = enemy->transform().position() + 0.5f * enemy->transform().forward();
    Animate("Shoot");
    FaceTowards(target);
    auto* bullet = ProjectileView::Create<ProjectileView_Bullet>("Bullet", &Board());
    if (!bullet) {
        // With no bullet the tower has still turned and played its animation, but nothing is
        // fired.
        return;
    }
    bullet->SetDamageDealer(*this);
    bullet->SetTargetPosition(ShotOrigin(), target, Attributes().radius, Attributes().penetration,
                              Attributes().bouncingBullet);
    bullet->SetColor(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace Project
