#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

// A polyline drawn as a flat ribbon that faces the camera, unlit, with per-end colours and widths.
class LineRenderer : public Component {
public:
    bool loop = false;
    bool useWorldSpace = true;  // otherwise points are in the object's space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count) { points.resize(count > 0 ? count : 0, glm::vec3(0.0f)); }
    void SetPosition(int index, const glm::vec3& point);
    glm::vec3 GetPosition(int index) const { return points.at(index); }
    void SetPositions(std::vector<glm::vec3> newPoints) { points = std::move(newPoints); }
    // The points in world space.
    std::vector<glm::vec3> WorldPoints() const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<LineRenderer*>& enabledLines();

private:
    std::vector<glm::vec3> points;
};

}  // namespace Engine
