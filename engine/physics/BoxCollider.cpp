/*
 * Derives a box's world-space description and its Bullet shape from the same scaled half extents,
 * so the two agree.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"

namespace Engine {

void BoxCollider::SetSize(const glm::vec3& value) {
    // Negative components become 0.
    sizeValue = glm::max(value, glm::vec3(0.0f));
    ShapeChanged();
}

void BoxCollider::DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation,
                                const glm::vec3& scale, ColliderShape& out) const {
    out.kind = ColliderShape::Kind::Box;
    out.centre = worldCentre;
    out.axes = glm::mat3_cast(rotation);
    // The absolute value keeps a mirroring scale from giving negative extents: size 2 at scale -3
    // gives 3.
    out.halfSize = sizeValue * glm::abs(scale) * 0.5f;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateBulletShape(const glm::vec3& scale) const {
    return std::make_unique<btBoxShape>(BulletMath::ToBullet(sizeValue * glm::abs(scale) * 0.5f));
}

}  // namespace Engine
