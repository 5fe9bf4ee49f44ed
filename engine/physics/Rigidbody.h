#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class btRigidBody;

namespace Engine {

// Flags that freeze movement along or rotation about world axes.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

// Makes the first collider of its object a body. Kinematic bodies follow the transform like plain
// colliders; dynamic ones (rag-doll parts) are moved by the simulation, which writes their pose back.
class Rigidbody : public Component {
public:
    bool isKinematic() const { return kinematic; }
    void SetIsKinematic(bool value);
    float mass() const { return massValue; }
    void SetMass(float value);
    bool useGravity() const { return gravity; }
    void SetUseGravity(bool value);
    RigidbodyConstraints constraints() const { return constraintFlags; }
    void SetConstraints(RigidbodyConstraints value);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);

    // Stops the body and keeps its velocities; WakeUp restores them (pausing rag-dolls).
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool isSimulated() const { return body != nullptr; }

    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    void Attach(btRigidBody* simulated);
    void Detach();
    void ApplySettings();
    void ApplyGravity();
    void KeepCurrentVelocity();
    void RefreshColliders();

    bool kinematic = false;
    float massValue = 1;
    bool gravity = true;
    RigidbodyConstraints constraintFlags = RigidbodyConstraints::None;
    glm::vec3 linearVelocity{0.0f};
    glm::vec3 spin{0.0f};
    glm::vec3 savedLinear{0.0f};
    glm::vec3 savedSpin{0.0f};
    bool sleeping = false;
    bool removed = false;
    btRigidBody* body = nullptr;
};

}  // namespace Engine
