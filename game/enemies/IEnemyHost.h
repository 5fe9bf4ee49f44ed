#pragma once

#include "game/data/ModeStatusMultiplier.h"

namespace Engine {
class GameObject;
}

namespace Project {

// What an enemy needs of its battle; handed to it when it is created, so it never looks the battle up.
class IEnemyHost {
public:
    virtual ~IEnemyHost() = default;
    virtual const ModeStatusMultiplier& GetStatusMultiplier() const = 0;
    // Growth of the wave being played; enemies apply at least 1.
    virtual float GetEnemyGrowthPowerFollowWave_Health() const = 0;
    virtual float GetEnemyGrowthPowerFollowWave_Speed() const = 0;
    // Where the enemy's short-lived views (effects, projectiles) go.
    virtual Engine::GameObject& EffectParent() = 0;
};

}  // namespace Project
