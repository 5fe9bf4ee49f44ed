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
// can reach are gathered once from the broadphase, and each ray then tests only those. A ray that
// leaves the gathered box is cast through the whole world, so every ray finds what Physics::Raycast
// would find, and so does every ray of a bundle over a crowd too large to test each ray against.
// Gathered poses hold until the next fixed step; gather again after one.
class RayBundle {
public:
    void Gather(const glm::vec3& low, const glm::vec3& high, uint32_t layerMask,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance) const;
    size_t candidateCount() const { return candidates.size(); }

private:
    // Beyond this many candidates a ray through the broadphase tree tests fewer shapes.
    static constexpr size_t mostCandidates = 64;
    bool Inside(const glm::vec3& point) const;

    std::vector<Collider*> candidates;
    glm::vec3 low{0.0f}, high{0.0f};
    uint32_t mask = 0;
    bool hitTriggers = true;
};

}  // namespace Engine
