#pragma once

#include <glm/glm.hpp>

namespace Project {

class EnemyView;

// Whoever stands behind a hitter or projectile: every enemy it touches is reported here, and the
// dealer turns the touch into damage.
class IHitDealer {
public:
    virtual ~IHitDealer() = default;
    // `order` is how many hits the hitting object had dealt before; `collateral` marks area blasts.
    virtual void DealDamage(EnemyView& enemy, glm::vec3 from, int order, bool collateral) = 0;
};

}  // namespace Project
