#pragma once

#include "game/towers/IHitDealer.h"

namespace Project {

// The dealer behind a skill's blast: a fixed damage from a fixed point, with no unit behind it.
class SkillDamageDealer : public IHitDealer {
public:
    SkillDamageDealer(float damage, glm::vec3 position) : damage(damage), position(position) {}

    void DealDamage(EnemyView& enemy, glm::vec3 from, int order, bool collateral) override;

    float damage;
    glm::vec3 position;
};

}  // namespace Project
