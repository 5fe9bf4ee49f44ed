#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

// The sun as the lit pass saw it, so what is laid over the ground (stains, blob shadows) sits in the
// same light and shadow as the ground.
struct GroundLighting {
    glm::mat4 lightViewProj{1.0f};
    glm::vec3 lightDir{0.0f, 1.0f, 0.0f};  // towards the light
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambient{0.0f};
    uint32_t shadowMap = 0;
    float shadowStrength = 0.0f;
    float shadowTexel = 1.0f / 2048.0f;
};

}  // namespace Engine
