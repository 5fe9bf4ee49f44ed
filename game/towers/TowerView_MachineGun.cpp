/*
 * Shoots a red bullet at the tower's fixed target tile with a little random scatter, whatever
 * enemy it is handed. Register reuses the base class's field binding, as the class adds no fields
 * of its own.
 */
#include "game/towers/TowerView_MachineGun.h"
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

void TowerView_MachineGun::Register() {
    Engine::ComponentRegistry::Register<TowerView_MachineGun>(
        "TowerView_MachineGun",
        [](TowerView_MachineGun& view, Engine::FieldReader& fields) { TowerView::Bind(view, fields); });
}

// Fires only once a target tile is set; tile (0,0) is as good a target as any.
void TowerView_MachineGun::Attack(EnemyView*) {
    const auto& target = towerData().fixedTargetPosition;
    if (!target) {
        return;
    }
    Animate("Attack");
    // One pair of offsets shifts both the start and the aim point, the aim 1.5 times as far, so
    // shots spread slightly: j1 = 0.1 moves the start by 0.1 and the aim by 0.15.
    const float j1 = OutcomeRandom::Range(-0.1f, 0.1f);
    const float j2 = OutcomeRandom::Range(-0.1f, 0.1f);
    const glm::vec3 origin = ShotOrigin();
    // Taking the height from the origin keeps the aim level.
    const glm::vec3 aim(target->x + 1.5f * j1, origin.y, target->z + 1.5f * j2);
    // The cast also yields null when Shoot returns null.
    if (auto* bullet = dynamic_cast<ProjectileView_Bullet*>(
            Shoot("Bullet", origin + glm::vec3(j1, 0.0f, j2), aim, 10.0f, Attributes().penetration, false))) {
        bullet->SetColor(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
}

}  // namespace Project
