/*
 * Turns a list of points into a denser, curved one. Smooth walks the segments, Tangent supplies
 * the slope at both ends and Hermite gives the points between.
 */
#include "game/worldmap/PathSmoother.h"

#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>

namespace Project {

namespace {
// Inner points use the slope between their neighbours, end points that of their one segment: for x
// = 0, 2, 6 the tangents are 2, 3 and 4. Needs at least two points, or it divides by zero.
glm::vec3 Tangent(const std::vector<glm::vec3>& points, size_t i) {
    const size_t last = points.size() - 1;
    const size_t before = i == 0 ? 0 : i - 1;
    const size_t after = i == last ? last : i + 1;
    return (points[after] - points[before]) / static_cast<float>(after - before);
}

glm::vec3 Hermite(const glm::vec3& p0, const glm::vec3& m0, const glm::vec3& p1, const glm::vec3& m1,
                  float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}
}  // namespace

std::vector<glm::vec3> PathSmoother::Smooth(const std::vector<glm::vec3>& points, float segmentSize) {
    std::vector<glm::vec3> out;
    for (size_t i = 0; i < points.size(); ++i) {
        out.push_back(points[i]);
        if (i + 1 == points.size()) {
            break;
        }
        // A length of 5 with size 2 gives k = 2 and one inner sample, at t = 0.5. segmentSize must
        // be above zero.
        const int k = static_cast<int>(std::floor(glm::length(points[i + 1] - points[i]) / segmentSize));
        if (k <= 1) {
            continue;
        }
        const glm::vec3 m0 = Tangent(points, i), m1 = Tangent(points, i + 1);
        // Both ends are left out because the outer loop adds them.
        for (int j = 1; j < k; ++j) {
            out.push_back(
                Hermite(points[i], m0, points[i + 1], m1, static_cast<float>(j) / static_cast<float>(k)));
        }
    }
    return out;
}

}  // namespace Project
