#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace Engine {

// A box cut out of the nav mesh while enabled (a foundation with a unit on it). The mesh is rebuilt
// on the next update after an obstacle is enabled or disabled, where it stands at that moment, but
// only when the box reaches a walkable tile: one beside the road leaves mesh and crowd as they are.
class NavMeshObstacle : public Component {
public:
    ~NavMeshObstacle() override;
    glm::vec3 center() const { return centerValue; }
    void SetCenter(const glm::vec3& value);
    glm::vec3 size() const { return sizeValue; }
    void SetSize(const glm::vec3& value);

    // World-space bounds of the carved box.
    void WorldBounds(glm::vec3& min, glm::vec3& max) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSurface;

    glm::vec3 centerValue{0.0f};
    glm::vec3 sizeValue{1.0f};
    // Taken into the current mesh, and whether it cut anything out of it there.
    bool inMesh = false;
    bool cutsMesh = false;
};

}  // namespace Engine
