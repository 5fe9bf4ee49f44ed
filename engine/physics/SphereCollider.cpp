/*
 * Holds a sphere's radius and scales it for two consumers, a plain shape description and a Bullet
 * shape. Both use the same scaled radius, so they agree in size.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {

namespace {
// A sphere cannot stretch along one axis, so the largest absolute scale counts: (1, -3, 2) gives
// 3.
float LargestAxis(const glm::vec3& scale) {
    glm::vec3 size = glm::abs(scale);
    return std::max({size.x, size.y, size.z});
}
}  // namespace

void SphereCollider::SetRadius(float value) {
    radiusValue = std::max(value, 0.0f);
    ShapeChanged();
}

void SphereCollider::DescribeShape(const glm::vec3& worldCentre, const glm::quat&, const glm::vec3& scale,
                                   ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Sphere;
    out.a = out.b = worldCentre;
    out.radius = radiusValue * LargestAxis(scale);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateBulletShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(radiusValue * LargestAxis(scale));
}

}  // namespace Engine
