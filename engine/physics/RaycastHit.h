/*
 * Carries one ray hit by value, with a plain pointer to the collider struck.
 */
#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;

    GameObject& gameObject() const;
};

}  // namespace Engine
