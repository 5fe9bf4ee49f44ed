#pragma once

#include "engine/core/Clock.h"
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
    // Draws that decide the outcome come from the battle's seeded generator, so a seed replays the
    // battle whatever else draws numbers: a float in [0, 1].
    virtual float OutcomeValue() = 0;
    // The battle's game clock: the moments that order enemies read it, never the wall clock.
    virtual Engine::Clock::TimePoint GameNow() const = 0;
};

}  // namespace Project
