#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule along one local axis (0 = X, 1 = Y, 2 = Z); the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float value);
    float height() const { return heightValue; }
    void SetHeight(float value);
    int direction() const { return axis; }
    void SetDirection(int value);

protected:
    void DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation, const glm::vec3& scale,
                       ColliderShape& out) const override;
    std::unique_ptr<btCollisionShape> CreateBulletShape(const glm::vec3& scale) const override;

private:
    // Scaled radius and half the length of the core segment.
    void Scaled(const glm::vec3& scale, float& scaledRadius, float& halfCore) const;

    float radiusValue = 0.5f;
    float heightValue = 2.0f;
    int axis = 1;
};

}  // namespace Engine
