#include "engine/physics/RayBundle.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void RayBundle::Gather(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    if (Physics::autoSyncTransforms) {
        world.SyncTransforms();
    }
    low = glm::min(from, to);
    high = glm::max(from, to);
    mask = layerMask;
    hitTriggers = Physics::HitsTriggers(triggers);
    world.GatherInBox(low, high, mask, candidates);
}

bool RayBundle::Inside(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

std::optional<RaycastHit> RayBundle::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance) const {
    PhysicsWorld& world = PhysicsWorld::Instance();
    const float length = glm::length(direction);
    // Both ends inside the box keep the whole ray inside it.
    if (length > 0.0f && maxDistance > 0.0f && candidates.size() <= mostCandidates && Inside(origin) &&
        Inside(origin + direction / length * std::min(maxDistance, 1e5f))) {
        return world.RaycastAmong(candidates, origin, direction, maxDistance, hitTriggers);
    }
    return world.Raycast(origin, direction, maxDistance, mask, hitTriggers);
}

}  // namespace Engine
