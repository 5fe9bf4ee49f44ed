#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Camera;

// The light's view-projection for the shadow map: an orthographic box around the sphere that holds
// the camera's view up to `distance`. The box keeps its size and moves in whole texels, so shadow
// edges stay still while the camera pans.
glm::mat4 FitShadowBox(const Camera& camera, const glm::vec3& lightDirection, float distance, int mapSize);

}  // namespace Engine
