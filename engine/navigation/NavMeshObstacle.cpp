/*
 * Enters an enabled box in NavMeshSurface's obstacle list and turns it into the axis-aligned
 * bounds that the mesh build cuts out.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Transform.h"

namespace Engine {

NavMeshObstacle::~NavMeshObstacle() {
    NavMeshSurface::SetObstacle(*this, false);
}

void NavMeshObstacle::SetCenter(const glm::vec3& value) {
    centerValue = value;
}

// Only stored: a mesh already built keeps its hole until the next rebuild.
void NavMeshObstacle::SetSize(const glm::vec3& value) {
    sizeValue = glm::max(value, glm::vec3(0.0f));
}

void NavMeshObstacle::WorldBounds(glm::vec3& min, glm::vec3& max) const {
    const Transform& own = transform();
    glm::vec3 scale = glm::abs(own.lossyScale());
    glm::mat3 axes = glm::mat3_cast(own.rotation());
    glm::vec3 half = sizeValue * scale * 0.5f;
    // Each turned axis adds its reach along x, y and z: a 2 x 2 footprint yawed by 45 degrees
    // reaches 0.71 + 0.71 = 1.41 each way.
    glm::vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    glm::vec3 centre = own.TransformPoint(centerValue);
    min = centre - extent;
    max = centre + extent;
}

void NavMeshObstacle::OnEnable() {
    NavMeshSurface::SetObstacle(*this, true);
}

void NavMeshObstacle::OnDisable() {
    NavMeshSurface::SetObstacle(*this, false);
}

}  // namespace Engine
