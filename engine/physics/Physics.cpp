/*
 * Static front for scene queries and layer rules: calls are passed on to the one PhysicsWorld or
 * to LayerCollisionMatrix. Queries reduce the trigger choice to a plain bool, and re-read
 * transforms beforehand only when autoSyncTransforms is on; otherwise they answer from the poses
 * last synced.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Collide wins even while queriesHitTriggers is off, and Ignore fails both tests; only UseGlobal
// consults the switch.
bool Physics::HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    if (autoSyncTransforms) {
        world.SyncTransforms();
    }
    return world.Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // Starts from an empty list on each call, so a hit costs an allocation that the overload below
    // can avoid.
    std::vector<Collider*> results;
    OverlapSphere(centre, radius, results, layerMask, triggers);
    return results;
}

void Physics::OverlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results,
                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    if (autoSyncTransforms) {
        world.SyncTransforms();
    }
    world.OverlapSphere(centre, radius, layerMask, HitsTriggers(triggers), results);
}

void Physics::IgnoreLayerCollision(int first, int second, bool ignore) {
    LayerCollisionMatrix::IgnoreLayerCollision(first, second, ignore);
}

bool Physics::GetIgnoreLayerCollision(int first, int second) {
    return LayerCollisionMatrix::GetIgnoreLayerCollision(first, second);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Instance().SyncTransforms();
}

}  // namespace Engine
