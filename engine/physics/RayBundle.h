#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

// Rays cast from about one place, such as a unit's search around itself: the colliders any of them
// can reach are gathered once from the broadphase with their boxes side by side, and each ray then
// tests only those whose box it crosses. A ray that leaves the gathered box, or a crowd too large to
// go through for every ray, is cast through the whole world instead, so every ray finds what
// Physics::Raycast would find. What is gathered holds until the next fixed step; gather again after.
class RayBundle {
public:
    void Gather(const glm::vec3& low, const glm::vec3& high, uint32_t layerMask,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance) const;

    // Beyond this many candidates a ray through the broadphase tree tests fewer boxes; a caller that
    // expects more casts single rays and spares itself the gathering.
    static constexpr size_t mostCandidates = 128;

private:
    struct Candidate {
        glm::vec3 low, high;
        Collider* collider;
    };
    bool Inside(const glm::vec3& point) const;

    std::vector<Collider*> gathered;
    std::vector<Candidate> candidates;
    glm::vec3 low{0.0f}, high{0.0f};
    uint32_t mask = 0;
    bool hitTriggers = true;
};

}  // namespace Engine
