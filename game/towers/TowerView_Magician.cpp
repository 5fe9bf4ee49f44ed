/*
 * Turns to an enemy the tower may attack and sweeps from the container, or from the tower itself
 * without one. OnDealDamage then rolls for a single enemy whether it is warped.
 */
#include "game/towers/TowerView_Magician.h"
#include "game/data/OutcomeRandom.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/AreaHitterView.h"
#include "game/towers/HitterView.h"
#include "game/towers/ProjectileView_Bullet.h"

namespace Project {

void TowerView_Magician::Register() {
    Engine::ComponentRegistry::Register<TowerView_Magician>(
        "TowerView_Magician",
        [](TowerView_Magician& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_Magician::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    FaceTowards(enemy->transform().position());
    // Towers below one attack per second still pass 1, so a low rate does not slow the swing.
    SetAnimatorFloat("AttackSpeed", std::max(Attributes().attacksPerSecond, 1.0f));
    Animate("Swing");
    Sweep(1.5f * Attributes().radius, 1.0f, Attributes().penetration, "Hit_Warrior",
          container ? *container : transform());
}

void TowerView_Magician::OnDealDamage(EnemyView& enemy) {
    const int level = Attributes().special1;
    // Level 1 gives a chance of 0.35 and level 3 gives 0.55. At level 0 the test stops early and
    // draws no random number.
    if (level > 0 && OutcomeRandom::Value() < static_cast<float>(level) / 10.0f + 0.25f) {
        enemy.Warp(level);
    }
}

}  // namespace Project
