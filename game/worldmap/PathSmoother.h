#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace Project {

// Rounds a polyline through its points: each point is kept, and a segment long enough gets inner
// samples of a cubic Hermite curve (Catmull-Rom tangents) every `segmentSize` world units or so.
class PathSmoother {
public:
    static std::vector<glm::vec3> Smooth(const std::vector<glm::vec3>& points, float segmentSize);
};

}  // namespace Project
