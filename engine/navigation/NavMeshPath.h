#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A computed route: the corner points from start to end (or to the reachable point nearest the target).
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace Engine
