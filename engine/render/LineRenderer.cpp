/*
 * Holds a line's points, hands them out in world space, and keeps the list of enabled lines up to
 * date through the enable callbacks.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/ComponentList.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
ComponentList<LineRenderer>& Enabled() {
    static ComponentList<LineRenderer> list;
    return list;
}
}  // namespace

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
    // An index outside the current count is ignored; the count itself changes only through
    // SetPositionCount or SetPositions.
    if (index >= 0 && index < positionCount()) {
        points[index] = point;
    }
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) {
        return points;
    }
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    for (const auto& p : points) {
        // With w at 1 the object's translation applies as well as its rotation and scale.
        world.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    }
    return world;
}

void LineRenderer::OnEnable() {
    Enabled().Add(this);
}

void LineRenderer::OnDisable() {
    Enabled().Remove(this);
}

const std::vector<LineRenderer*>& LineRenderer::enabledLines() {
    return Enabled().all();
}

}  // namespace Engine
