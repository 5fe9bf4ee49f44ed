/*
 * Attacks in one of two ways, chosen by the tower's kind: two range kinds throw a knife after a
 * delay, the others lunge and sweep. Both share the same checks, turn and swing animation.
 */
#include "game/towers/TowerView_Warrior.h"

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

void TowerView_Warrior::Register() {
    Engine::ComponentRegistry::Register<TowerView_Warrior>(
        "TowerView_Warrior",
        [](TowerView_Warrior& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_Warrior::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    // The floor of 1 bounds the knife's delay as well as the animation: 2 attacks per second throw
    // after 0.25 s, and 0.5 attacks per second after 0.5 s, not 1 s.
    const float pace = std::max(Attributes().attacksPerSecond, 1.0f);
    FaceTowards(enemy->transform().position());
    SetAnimatorFloat("AttackSpeed", pace);
    Animate("Swing");
    const TowerKind kind = towerMaster().kind;
    if (kind == TowerKind::Warrior_Range1 || kind == TowerKind::Warrior_Range2) {
        const char* key = kind == TowerKind::Warrior_Range1 ? "Knife" : "Knife2";
        // A knife at an enemy that is gone is never thrown.
        After(0.5f / pace, *enemy, [this, key](EnemyView& live) {
            // The position is read at the throw, so the knife goes to where the enemy is then, not
            // where it stood when the swing began.
            Shoot(key, ShotOrigin(), live.transform().position(), 2.0f * Attributes().radius, 0, false);
        });
        return;
    }
    Lunge(pace, *enemy, [this](EnemyView&) {
        Sweep(1.5f * Attributes().radius, 1.0f, 1, "Hit_Warrior", container ? *container : transform());
    });
}

}  // namespace Project
