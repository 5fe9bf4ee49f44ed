/*
 * Declares a sphere collider that stores its radius unscaled; scale comes in as an argument when a
 * shape is described or created.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float value);

protected:
    void DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation, const glm::vec3& scale,
                       ColliderShape& out) const override;
    std::unique_ptr<btCollisionShape> CreateBulletShape(const glm::vec3& scale) const override;

private:
    // Before scaling; SetRadius keeps it at zero or above.
    float radiusValue = 0.5f;
};

}  // namespace Engine
