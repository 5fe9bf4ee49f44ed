#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/LayerMask.h"

namespace Engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Scene queries against the colliders in the physics world.
class Physics {
public:
    static constexpr uint32_t DefaultRaycastLayers = ~LayerMask::Bit(Layers::IgnoreRaycast);
    static constexpr uint32_t AllLayers = LayerMask::Everything;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries that say UseGlobal hit triggers.
    static inline bool queriesHitTriggers = true;
    // Read every transform before each query (off: poses are those of the last fixed step or sync).
    static inline bool autoSyncTransforms = false;

    // The first collider along the ray within maxDistance; a ray starting inside a collider ignores it.
    static std::optional<RaycastHit> Raycast(
        const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
        uint32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& centre, float radius, uint32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same, into a list the caller keeps (no allocation once it has grown).
    static void OverlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results,
                              uint32_t layerMask = AllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int first, int second, bool ignore = true);
    static bool GetIgnoreLayerCollision(int first, int second);
    static void SyncTransforms();

    // Whether a query asking `triggers` hits trigger colliders.
    static bool HitsTriggers(QueryTriggerInteraction triggers);
};

}  // namespace Engine
