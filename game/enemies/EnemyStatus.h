#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Clock.h"

namespace Project {

// One life of an enemy; replaced at every reset.
struct EnemyStatus {
    // Units target the earliest.
    Engine::Clock::TimePoint spawnedDatetime{};
    float life = 10.0f;
    float distanceToDestination = 0.0f;
    // Liquid hits taken; camouflage stops working at 3.
    int dirtiness = 0;
    glm::vec3 delta{0.0f};
    Engine::Clock::TimePoint lastAttack{};

    bool alive() const { return life > 0.0f; }
};

}  // namespace Project
