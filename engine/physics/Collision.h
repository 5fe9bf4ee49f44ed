#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

// A solid contact that began during the last fixed step, as seen by one of the two objects.
struct Collision {
    Collider* collider = nullptr;    // the other object's collider
    Rigidbody* rigidbody = nullptr;  // the other object's rigid body, if any
    glm::vec3 point{0.0f};           // a contact point in world space
    glm::vec3 normal{0.0f};          // from the other object towards this one
    glm::vec3 relativeVelocity{0.0f};

    GameObject& gameObject() const;
};

}  // namespace Engine
