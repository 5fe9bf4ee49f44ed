#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

// A triangle mesh in the object's local space, replaceable at run time (the hitters' fans).
// Degenerate triangles are dropped; a mesh with none left keeps the collider out of the world.
// A trigger's new mesh is taken in place; a solid one is handed to Bullet afresh.
class MeshCollider : public Collider {
public:
    void SetMesh(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices);
    size_t triangleCount() const { return localTriangles.size() / 3; }

protected:
    void DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation, const glm::vec3& scale,
                       ColliderShape& out) const override;
    std::unique_ptr<btCollisionShape> CreateBulletShape(const glm::vec3& scale) const override;

private:
    std::vector<glm::vec3> localTriangles;
};

}  // namespace Engine
