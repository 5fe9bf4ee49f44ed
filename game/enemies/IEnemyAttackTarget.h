#pragma once

#include <glm/vec3.hpp>

#include "game/enemies/DebuffData.h"

namespace Project {

// A unit as an attacking enemy sees it: something to aim at that its projectile can stun. Units put
// it on a component of their object, so the enemy's rays find it through the collider they hit.
class IEnemyAttackTarget {
public:
    virtual ~IEnemyAttackTarget() = default;
    virtual glm::vec3 TargetPosition() const = 0;
    virtual void SetDebuff(const DebuffData& debuff) = 0;
};

}  // namespace Project
