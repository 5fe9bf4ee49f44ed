#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Component;
}

namespace Project {

// When an attacking enemy looks for units and which it finds. Counted in game time in the fixed
// step, so a pause (time scale 0) never throws and fast play throws no more often per game second.
class EnemyAttack {
public:
    static constexpr float spawnGraceSeconds = 3.0f;
    // A search runs on about one step in ten once the cooldown is over.
    static constexpr float searchChance = 0.1f;
    static constexpr int rays = 12;
    static constexpr float rayStart = 0.75f;
    static constexpr float rayHeight = 0.5f;
    static constexpr float rayReach = 29.25f;

    void Reset();
    // Counts the step; when the enemy may throw, casts the rays around `position` and calls `attack`
    // with each unit (a component carrying IEnemyAttackTarget) that a ray meets first. `draw` gives
    // the chances and ray angles, in [0, 1).
    template <class Attack>
    void Step(glm::vec3 position, float seconds, float cooldown, const std::function<float()>& draw,
              Attack&& attack) {
        sinceSpawn += seconds;
        sinceAttack += seconds;
        if (sinceSpawn < spawnGraceSeconds || sinceAttack < cooldown || draw() >= searchChance) {
            return;
        }
        FindUnits(position, draw);
        if (!found.empty()) {
            sinceAttack = 0.0f;
        }
        for (Engine::Component* unit : found) {
            attack(*unit);
        }
    }

private:
    void FindUnits(glm::vec3 position, const std::function<float()>& draw);

    float sinceSpawn = 0.0f;
    float sinceAttack = 0.0f;
    std::vector<Engine::Component*> found;
};

}  // namespace Project
