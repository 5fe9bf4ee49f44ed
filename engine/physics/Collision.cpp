/*
 * Finds the other object through its collider, which must be set.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace Engine {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

}  // namespace Engine
