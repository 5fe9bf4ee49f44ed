/*
 * Samples a parabolic path from start to end into a list of points, which the caller's vector
 * receives after being cleared.
 */
#include "game/towers/Ballitics.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Project {

float Ballitics::ParaboleFunc(float progress) {
    const float u = 2.0f * progress - 1.0f;
    return 1.0f - u * u;
}

void Ballitics::Calculate(glm::vec3 start, glm::vec3 end, float flightTime, float speedRate,
                          std::vector<glm::vec3>& points) {
    points.clear();
    const float d = glm::distance(start, end);
    const float total = d * flightTime * 0.125f;
    const float height = std::min(d, 4.0f);
    const float step = Engine::Time::fixedDeltaTime * speedRate;
    points.push_back(start);
    // With d = 8, flightTime = 1 and step = 0.25, total is 1, so u runs 0, 0.25, 0.5, 0.75 and the
    // heights are 0, 3, 4, 3. Equal ends give total 0, which skips the loop and its division.
    for (int i = 0; step > 0.0f && static_cast<float>(i) * step < total; ++i) {
        const float u = std::clamp(static_cast<float>(i) * step / total, 0.0f, 1.0f);
        glm::vec3 point = glm::mix(start, end, u);
        point.y = start.y + height * ParaboleFunc(u);
        points.push_back(point);
    }
    points.push_back(end);
}

}  // namespace Project
