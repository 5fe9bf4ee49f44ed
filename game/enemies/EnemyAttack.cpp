/*
 * Finds the units an enemy can throw at by casting a ring of rays; Step in the header decides when
 * and hands each result to its callback. The found list is refilled by every search and read
 * straight after it.
 */
#include "game/enemies/EnemyAttack.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/IEnemyAttackTarget.h"

namespace Project {

void EnemyAttack::Reset() {
    // Both clocks restart, so a cooldown longer than the spawn grace also delays the first throw.
    sinceSpawn = 0.0f;
    sinceAttack = 0.0f;
}

// One ray in each 30 degree sector at a random angle within it, against every layer.
void EnemyAttack::FindUnits(glm::vec3 position, const std::function<float()>& draw) {
    found.clear();
    for (int sector = 0; sector < rays; ++sector) {
        // Sector 3 with a draw of 0.5 looks along 90 + 15 = 105 degrees.
        const float angle = glm::radians(30.0f * static_cast<float>(sector) + 30.0f * draw());
        const glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
        const glm::vec3 origin = position + rayStart * direction + glm::vec3(0.0f, rayHeight, 0.0f);
        // Only the first thing hit counts, so anything else in the way hides a unit behind it. Two
        // rays meeting one unit list it twice.
        const auto hit = Engine::Physics::Raycast(origin, direction, rayReach, Engine::Physics::AllLayers);
        if (!hit) {
            continue;
        }
        for (const auto& component : hit->gameObject().components()) {
            if (dynamic_cast<IEnemyAttackTarget*>(component.get())) {
                Engine::Log::Info("Tower Detected!");
                found.push_back(component.get());
                break;
            }
        }
    }
}

}  // namespace Project
