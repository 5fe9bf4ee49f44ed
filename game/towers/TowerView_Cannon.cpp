/*
 * Attacks the found enemy with one of three weapons, chosen by the tower's kind. Attack checks the
 * target, starts the clip and turns the unit before it fires, and the shot or fan reports its hits
 * back to this unit as their dealer.
 */
#include "game/towers/TowerView_Cannon.h"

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

void TowerView_Cannon::Register() {
    Engine::ComponentRegistry::Register<TowerView_Cannon>(
        "TowerView_Cannon",
        [](TowerView_Cannon& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

void TowerView_Cannon::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    const glm::vec3 target = enemy->transform().position();
    Animate("Attack");
    FaceTowards(target);
    const TowerKind kind = towerMaster().kind;
    if (kind == TowerKind::Cannon_Range1 || kind == TowerKind::Cannon_Range2) {
        Shoot("Shell", ShotOrigin(), target, 1.0f, 0, false);
    } else if (kind == TowerKind::Cannon_Fire2) {
        // The fan may hit one enemy at most and is given five seconds; its reach is the plain
        // radius.
        Sweep(Attributes().radius, 5.0f, 1, "Hit_Warrior", transform());
    } else if (auto* bullet = dynamic_cast<ProjectileView_Bullet*>(
                   Shoot("Bullet", ShotOrigin(), target, Attributes().radius, 0, false))) {
        bullet->SetColor(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
}

}  // namespace Project
