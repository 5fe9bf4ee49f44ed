/*
 * A box collider that stores only its unscaled size; position, rotation and scale are passed in
 * whenever a shape is made.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return sizeValue; }
    void SetSize(const glm::vec3& value);

protected:
    void DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation, const glm::vec3& scale,
                       ColliderShape& out) const override;
    std::unique_ptr<btCollisionShape> CreateBulletShape(const glm::vec3& scale) const override;

private:
    // Full edge lengths, not halves.
    glm::vec3 sizeValue{1.0f};
};

}  // namespace Engine
