#include "game/enemies/HitShake.h"

#include <cmath>

namespace Project {

namespace {

// Each leg turns by the golden angle, so the wobble never retraces itself and draws no random number.
glm::vec3 Point(int leg) {
    constexpr float turn = 2.39996f;
    const float angle = turn * static_cast<float>(leg);
    return glm::vec3(std::cos(angle), 0.25f * std::sin(3.0f * angle), std::sin(angle)) * HitShake::strength;
}

}  // namespace

glm::vec3 HitShake::Step(float seconds) {
    elapsed += seconds;
    if (!active()) {
        return glm::vec3(0.0f);
    }
    const float legs = elapsed * vibrato;
    const int leg = static_cast<int>(legs);
    const glm::vec3 from = leg == 0 ? glm::vec3(0.0f) : Point(leg - 1);
    const float fade = 1.0f - elapsed / duration;
    return glm::mix(from, Point(leg), legs - static_cast<float>(leg)) * fade;
}

}  // namespace Project
