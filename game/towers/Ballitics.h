#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace Project {

// The arc of lobbed shots, one point per fixed step.
class Ballitics {
public:
    // Flight time d x flightTime / 8 for a distance d, peak min(d, 4) above the start; ends at `end`.
    static void Calculate(glm::vec3 start, glm::vec3 end, float flightTime, float speedRate,
                          std::vector<glm::vec3>& points);
    static float ParaboleFunc(float progress);
};

}  // namespace Project
