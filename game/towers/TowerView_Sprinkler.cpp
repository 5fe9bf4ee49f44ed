/*
 * Covers the area around the tower with a single hitter, created anew for each attack and given
 * the tower as its damage dealer. The effect kind, radius and penetration come from the tower.
 */
#include "game/towers/TowerView_Sprinkler.h"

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

void TowerView_Sprinkler::Register() {
    Engine::ComponentRegistry::Register<TowerView_Sprinkler>(
        "TowerView_Sprinkler",
        [](TowerView_Sprinkler& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_Sprinkler::Attack(EnemyView* enemy) {
    // The enemy serves as a trigger: the spray is centred on the tower, not on the enemy that set
    // it off.
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    Animate("Attack");
    if (AreaHitterView* spray = AreaHitterView::Create(&Board())) {
        spray->SetDamageDealer(*this);
        spray->SetData(collateralEffectKind, transform().position(), Attributes().radius,
                       Attributes().penetration);
    }
}

}  // namespace Project
