#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Engine {

// A collider's shape in world space, with exact ray, point and overlap tests. Queries and trigger
// pairs use these instead of the general narrowphase, which costs far more per pair.
struct ColliderShape {
    enum class Kind { Sphere, Capsule, Box, Mesh };

    struct RayHit {
        float distance = 0;
        glm::vec3 normal{0.0f};
    };

    Kind kind = Kind::Sphere;
    // Sphere (a == b) and capsule: the core segment and the radius around it.
    glm::vec3 a{0.0f}, b{0.0f};
    float radius = 0;
    // Box: centre, unit axes as columns, half extents along them.
    glm::vec3 centre{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 halfSize{0.0f};
    // Mesh: three corners per triangle; UpdateBounds adds each triangle's box (min, max) and normal
    // (not unit length), which the pair tests read many times per move.
    std::vector<glm::vec3> triangles;
    std::vector<glm::vec3> triangleBounds;
    std::vector<glm::vec3> triangleNormals;

    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};

    void UpdateBounds();
    // The first surface point along a unit direction; a ray starting inside a solid finds nothing.
    std::optional<RayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance) const;
    // The nearest point of the shape (the point itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    bool OverlapsSphere(const glm::vec3& sphereCentre, float sphereRadius) const;
    bool Overlaps(const ColliderShape& other) const;
    bool BoundsOverlap(const ColliderShape& other) const;
};

}  // namespace Engine
