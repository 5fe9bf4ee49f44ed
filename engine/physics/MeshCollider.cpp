/*
 * Turns an indexed mesh into clean local triangles and builds two shapes from them: the
 * world-space one for exact tests and a Bullet one for solid contacts. SetMesh filters the input
 * first, so both builders can take the list in whole groups of three. It then announces the
 * change, in place or in full.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace Engine {

namespace {

// A separate base, listed first, so that the triangles exist before Bullet's shape is built on
// them and are destroyed after it.
struct MeshHolder {
    std::unique_ptr<btTriangleMesh> mesh = std::make_unique<btTriangleMesh>();
};

// Bullet's mesh shape only refers to its triangles; this one owns them.
class OwningMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
public:
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : MeshHolder{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

// The cross product's length is twice the area, so the limit is an area of about 0.0000005.
// Infinite and NaN corners fail the finite check.
bool Usable(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    float area2 = glm::dot(normal, normal);
    return std::isfinite(area2) && area2 > 1e-12f;
}

}  // namespace

void MeshCollider::SetMesh(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices) {
    // Read before the list is cleared: an empty mesh got no Bullet shape, so there would be none
    // to keep.
    const bool wasUsable = !localTriangles.empty();
    localTriangles.clear();
    size_t dropped = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size()) {
            ++dropped;
            continue;
        }
        const glm::vec3& a = vertices[indices[i]];
        const glm::vec3& b = vertices[indices[i + 1]];
        const glm::vec3& c = vertices[indices[i + 2]];
        if (!Usable(a, b, c)) {
            ++dropped;
            continue;
        }
        localTriangles.insert(localTriangles.end(), {a, b, c});
    }
    // Leftover indices count as one dropped triangle: 7 indices make two triangles and one
    // leftover.
    if (indices.size() % 3 != 0 || dropped > 0) {
        Log::Warning("MeshCollider on " + name() + ": dropped " +
                     std::to_string(dropped + (indices.size() % 3 ? 1 : 0)) +
                     " degenerate or broken triangles");
    }
    if (localTriangles.empty()) {
        Log::Warning("MeshCollider on " + name() +
                     ": the mesh has no usable triangles; the collider is inactive");
    }
    // A swinging fan changes its mesh every second: as a trigger it is tested by our own shapes, so
    // its Bullet object stays and only the world shape is redone.
    if (isTrigger() && wasUsable && !localTriangles.empty()) {
        ShapeChangedInPlace();
    } else {
        ShapeChanged();
    }
}

void MeshCollider::DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation,
                                 const glm::vec3& scale, ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Mesh;
    out.centre = worldCentre;
    out.triangles.resize(localTriangles.size());
    for (size_t i = 0; i < localTriangles.size(); ++i) {
        // Scale comes first, along the mesh's own axes, then rotation, then the move to the world
        // centre.
        out.triangles[i] = worldCentre + rotation * (localTriangles[i] * scale);
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateBulletShape(const glm::vec3& scale) const {
    if (localTriangles.empty()) {
        return nullptr;
    }
    // Bullet never tests a trigger's shape (trigger pairs and queries use ours), so it gets a stand-in.
    if (isTrigger()) {
        return std::make_unique<btEmptyShape>();
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < localTriangles.size(); i += 3) {
        // Scale is baked into the corners, while rotation and position are left out of the shape.
        mesh->addTriangle(BulletMath::ToBullet(localTriangles[i] * scale),
                          BulletMath::ToBullet(localTriangles[i + 1] * scale),
                          BulletMath::ToBullet(localTriangles[i + 2] * scale));
    }
    return std::make_unique<OwningMeshShape>(std::move(mesh));
}

}  // namespace Engine
