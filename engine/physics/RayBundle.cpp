/*
 * Gathers the colliders a group of nearby rays could meet, then answers each ray from that list.
 * Gather stores the box, the mask, the trigger choice and the widened collider boxes, and Raycast
 * reads them without changing them, so Gather has to run first. Rays the list cannot answer go to
 * the world with the same mask and trigger choice.
 */
#include "engine/physics/RayBundle.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Shape boxes are widened this much, so a hit on a shape's very edge is never thrown away.
constexpr float slack = 1e-3f;
}  // namespace

void RayBundle::Gather(const glm::vec3& from, const glm::vec3& to, uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    if (Physics::autoSyncTransforms) {
        world.SyncTransforms();
    }
    // The two ends may come as any opposite corners, since they are sorted per axis here.
    low = glm::min(from, to);
    high = glm::max(from, to);
    mask = layerMask;
    hitTriggers = Physics::HitsTriggers(triggers);
    world.GatherInBox(low, high, mask, gathered);
    candidates.clear();
    for (Collider* collider : gathered) {
        if (world.Hittable(collider, hitTriggers)) {
            candidates.push_back({collider->boundsMin() - slack, collider->boundsMax() + slack, collider});
        }
    }
}

bool RayBundle::Inside(const glm::vec3& point) const {
    return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

std::optional<RaycastHit> RayBundle::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance) const {
    PhysicsWorld& world = PhysicsWorld::Instance();
    const float length = glm::length(direction);
    const float reach = std::min(maxDistance, 1e5f);
    // The negated comparisons also send NaN lengths and distances to the world's own cast.
    if (!(length > 1e-8f) || !(maxDistance > 0) || candidates.size() > mostCandidates) {
        return world.Raycast(origin, direction, maxDistance, mask, hitTriggers);
    }
    const glm::vec3 unit = direction / length;
    // Both ends inside the box keep the whole ray inside it.
    if (!Inside(origin) || !Inside(origin + unit * reach)) {
        return world.Raycast(origin, direction, maxDistance, mask, hitTriggers);
    }
    glm::vec3 inverse(0.0f);
    // The zero stored for a still axis is never used, because the loop below handles that axis
    // separately.
    for (int i = 0; i < 3; ++i) {
        inverse[i] = unit[i] == 0.0f ? 0.0f : 1.0f / unit[i];
    }
    std::optional<RaycastHit> best;
    float bestDistance = reach;
    for (const Candidate& candidate : candidates) {
        // Where the ray crosses the candidate's box, if it does within the best distance so far.
        float enter = 0.0f, leave = bestDistance;
        // Narrows the stretch of ray inside the box axis by axis. With origin 0, unit 1 and a box
        // from 2 to 4, enter becomes 2 and leave 4; a best distance of 1.5 holds leave at 1.5, so
        // the box is skipped.
        for (int i = 0; i < 3 && enter <= leave; ++i) {
            if (unit[i] == 0.0f) {
                if (origin[i] < candidate.low[i] || origin[i] > candidate.high[i]) {
                    // Enter is at least 0, so -1 ends the loop and rejects the box.
                    leave = -1.0f;
                }
                continue;
            }
            const float near = (candidate.low[i] - origin[i]) * inverse[i];
            const float far = (candidate.high[i] - origin[i]) * inverse[i];
            enter = std::max(enter, std::min(near, far));
            leave = std::min(leave, std::max(near, far));
        }
        if (enter > leave) {
            continue;
        }
        // The best distance so far is the limit for the next shape, so a returned hit replaces the
        // earlier one without comparison.
        if (auto hit = candidate.collider->worldShape().Raycast(origin, unit, bestDistance)) {
            bestDistance = hit->distance;
            best = RaycastHit{candidate.collider, origin + unit * hit->distance, hit->normal, hit->distance};
        }
    }
    world.NoteRay(origin, best ? best->point : origin + unit * reach, best.has_value());
    return best;
}

}  // namespace Engine
