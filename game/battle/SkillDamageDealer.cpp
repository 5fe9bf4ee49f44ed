/*
 * Deals its fixed physical damage from its stored position, ignoring the hit's origin, order and
 * collateral flag.
 */
#include "game/battle/SkillDamageDealer.h"

#include "game/enemies/EnemyView.h"

namespace Project {

void SkillDamageDealer::DealDamage(EnemyView& enemy, glm::vec3, int, bool) {
    enemy.TakePhysicalDamage(damage, AttackKind::Normal, position, nullptr,
                             Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), false, false);
}

}  // namespace Project
