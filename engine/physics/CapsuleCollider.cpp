/*
 * Reduces a capsule to a scaled radius and half a core length in Scaled, then builds both the
 * world-space shape and the Bullet shape from that pair, so they match.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

void CapsuleCollider::SetRadius(float value) {
    radiusValue = std::max(value, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    heightValue = std::max(value, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    // The axis indexes vector components below, so a value outside 0 to 2 is refused and the old
    // one kept.
    if (value < 0 || value > 2) {
        Log::Error("CapsuleCollider on " + name() + ": direction " + std::to_string(value) +
                   " is not 0, 1 or 2");
        return;
    }
    axis = value;
    ShapeChanged();
}

void CapsuleCollider::Scaled(const glm::vec3& scale, float& scaledRadius, float& halfCore) const {
    glm::vec3 size = glm::abs(scale);
    // The two axes across the capsule follow its own, modulo 3: axis 1 gives 2 and 0. The larger
    // scale wins, which keeps the cross-section round.
    scaledRadius = radiusValue * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    // Takes one cap off each half: height 2 and radius 0.5 at scale 1 leave 0.5. A height below
    // the diameter leaves 0, which makes a sphere.
    halfCore = std::max(heightValue * size[axis] * 0.5f - scaledRadius, 0.0f);
}

void CapsuleCollider::DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation,
                                    const glm::vec3& scale, ColliderShape& out) const {
    float halfCore = 0;
    Scaled(scale, out.radius, halfCore);
    glm::vec3 local(0.0f);
    local[axis] = 1.0f;
    glm::vec3 along = rotation * local * halfCore;
    out.kind = ColliderShape::Kind::Capsule;
    out.a = worldCentre - along;
    out.b = worldCentre + along;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateBulletShape(const glm::vec3& scale) const {
    float scaledRadius = 0, halfCore = 0;
    Scaled(scale, scaledRadius, halfCore);
    // Bullet measures a capsule's height between the cap centres, hence twice the half core.
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(scaledRadius, halfCore * 2);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(scaledRadius, halfCore * 2);
        default:
            return std::make_unique<btCapsuleShape>(scaledRadius, halfCore * 2);
    }
}

}  // namespace Engine
