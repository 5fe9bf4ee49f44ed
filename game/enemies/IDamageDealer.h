#pragma once

#include "game/data/TowerSpeciality.h"

namespace Project {

// The unit behind a hit, as the enemy sees it. Skills hit without one.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;
    virtual TowerSpeciality Speciality() const = 0;
    // The damage the hit took off, for the unit's statistics of the wave.
    virtual void AddDealtDamage(float damage) = 0;
};

}  // namespace Project
