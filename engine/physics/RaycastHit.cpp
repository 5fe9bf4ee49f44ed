/*
 * Finds the hit object through the collider, which must be set.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace Engine {

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}

}  // namespace Engine
