/*
 * Shoots one coloured bullet at the spot where the found enemy stands. The colour is read from the
 * template by Bind and also serves as the unit's ketchup colour.
 */
#include "game/towers/TowerView_Gluer.h"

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

void TowerView_Gluer::Register() {
    Engine::ComponentRegistry::Register<TowerView_Gluer>("TowerView_Gluer", &TowerView_Gluer::Bind);
}

// The common fields are bound first, then the one this family adds, which is why Register passes
// this method directly.
void TowerView_Gluer::Bind(TowerView_Gluer& view, Engine::FieldReader& fields) {
    TowerView::Bind(view, fields);
    fields.Read("bulletColor", view.bulletColor);
}

void TowerView_Gluer::Attack(EnemyView* enemy) {
    if (!enemy || !CheckCanAttackEnemy(enemy->master())) {
        return;
    }
    const glm::vec3 target = enemy->transform().position();
    Animate("Attack");
    FaceTowards(target);
    // A null shot or another projectile type fails the cast and is left uncoloured.
    if (auto* bullet = dynamic_cast<ProjectileView_Bullet*>(
            Shoot("Bullet", ShotOrigin(), target, Attributes().radius, 0, false))) {
        bullet->SetColor(bulletColor);
    }
}

}  // namespace Project
