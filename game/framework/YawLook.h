#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace Orvane::Core {

// Turning about the vertical axis only: 0 degrees faces +z, 90 faces +x; heights are ignored.
class YawLook {
public:
    static glm::vec3 EulerAnglesTowards(glm::vec3 origin, glm::vec3 target);
    static void Turn(Engine::Transform& object, glm::vec3 target);
};

}  // namespace Orvane::Core
