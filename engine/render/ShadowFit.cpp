#include "engine/render/ShadowFit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

glm::mat4 FitShadowBox(const Camera& camera, const glm::vec3& lightDirection, float distance, int mapSize) {
    // Bounding sphere of the view slice [near, far]: its size depends only on the lens, not the pose.
    const float farDistance = std::min(distance, camera.farClipPlane);
    const float nearDistance = std::min(camera.nearClipPlane, farDistance);
    const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float middle = (farDistance + nearDistance) * 0.5f;
    const float radius = std::max(glm::length(glm::vec3(tanY * camera.aspect() * farDistance,
                                                        tanY * farDistance, farDistance - middle)),
                                  1.0f);
    const Transform& pose = camera.transform();
    const glm::vec3 centre = pose.position() + pose.forward() * middle;

    const glm::vec3 direction = glm::normalize(lightDirection);
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters behind the sphere (tall towers, the camera's back) still throw shadows into it.
    const float depthMargin = radius + 100.0f;
    const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), direction, up);
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, -depthMargin, depthMargin);
    glm::mat4 lightMatrix = projection * view * glm::translate(glm::mat4(1.0f), -centre);

    // Snap the centre to the texel grid.
    const glm::vec4 origin = lightMatrix * glm::vec4(0, 0, 0, 1);
    const float texels = float(mapSize) * 0.5f;
    const glm::vec2 snapped = glm::round(glm::vec2(origin) * texels) / texels;
    const glm::vec2 offset = snapped - glm::vec2(origin);
    return glm::translate(glm::mat4(1.0f), glm::vec3(offset, 0.0f)) * lightMatrix;
}

}  // namespace Engine
