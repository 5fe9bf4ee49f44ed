#pragma once

#include <glm/glm.hpp>

namespace Engine {
class Transform;
}

namespace Project {

// Board grid <-> world space. Grid x is world x, grid y is world z, world y is up and 0 on the board.
class VectorExtensions {
public:
    static glm::vec3 ToVector3InYPlaneScaled(glm::ivec2 grid);
    static glm::vec3 ToVector3InYPlane(glm::ivec2 grid);
    // Nearest tile, ties to even; world y is ignored.
    static glm::ivec2 ToVector2InYPlaneScaled(glm::vec3 world);
    // Yaw only: 0 faces +z, 90 faces +x.
    static glm::vec3 GetEulerAnglesInYPlane(glm::vec3 origin, glm::vec3 target);
    static void LookAtObjectInYPlane(Engine::Transform& object, const Engine::Transform& target);
    static void LookAtObjectInYPlane(Engine::Transform& object, glm::vec3 target);
};

}  // namespace Project
