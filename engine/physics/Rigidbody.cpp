/*
 * Keeps a body's settings and velocities on the component, so they outlast the Bullet body that
 * Attach and Detach connect and release. While a body is attached, its own velocities are the
 * current ones and the stored pair may lag behind. ApplySettings writes the stored pair into the
 * body, so callers bring it up to date first. Changes of mass or kinematic state go through the
 * world's Refresh instead.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
btVector3 FreeAxes(RigidbodyConstraints flags, int firstBit) {
    // A set bit gives factor 0. With firstBit 2, FreezePositionY (4) is 2 << 1, so y is locked and
    // x and z stay 1.
    auto free = [&](int bit) { return (static_cast<int>(flags) & (firstBit << bit)) ? 0.0f : 1.0f; };
    return {free(0), free(1), free(2)};
}
}  // namespace

void Rigidbody::SetIsKinematic(bool value) {
    if (value != kinematic) {
        kinematic = value;
        RefreshColliders();
    }
}

void Rigidbody::SetMass(float value) {
    // Bullet treats a mass of zero as static, so zero and negative values are raised to a small
    // positive one.
    massValue = std::max(value, 1e-4f);
    RefreshColliders();
}

void Rigidbody::SetUseGravity(bool value) {
    gravity = value;
    KeepCurrentVelocity();
    ApplySettings();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraintFlags = value;
    KeepCurrentVelocity();
    ApplySettings();
}

glm::vec3 Rigidbody::velocity() const {
    return body ? BulletMath::ToGlm(body->getLinearVelocity()) : linearVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    linearVelocity = value;
    if (body) {
        body->setLinearVelocity(BulletMath::ToBullet(value));
        body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body ? BulletMath::ToGlm(body->getAngularVelocity()) : spin;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    spin = value;
    if (body) {
        body->setAngularVelocity(BulletMath::ToBullet(value));
        body->activate(true);
    }
}

void Rigidbody::Sleep() {
    // A second call would save the zeroed velocities over the ones WakeUp has to restore.
    if (sleeping) {
        return;
    }
    savedLinear = velocity();
    savedSpin = angularVelocity();
    linearVelocity = spin = glm::vec3(0.0f);
    sleeping = true;
    ApplySettings();
}

void Rigidbody::WakeUp() {
    if (sleeping) {
        sleeping = false;
        linearVelocity = savedLinear;
        spin = savedSpin;
    } else {
        // Already awake, so the live velocities are read back; otherwise ApplySettings would
        // return the body to older ones.
        linearVelocity = velocity();
        spin = angularVelocity();
    }
    ApplySettings();
}

bool Rigidbody::IsSleeping() const {
    return sleeping || (body && !body->isActive());
}

void Rigidbody::OnEnable() {
    RefreshColliders();
}

void Rigidbody::OnDestroy() {
    removed = true;
    RefreshColliders();
}

void Rigidbody::KeepCurrentVelocity() {
    // During sleep the stored velocities stay zero and the saved pair holds the motion, so nothing
    // is read from the body.
    if (!sleeping) {
        linearVelocity = velocity();
        spin = angularVelocity();
    }
}

void Rigidbody::Attach(btRigidBody* simulated) {
    body = simulated;
    ApplySettings();
}

void Rigidbody::Detach() {
    if (body) {
        // Must run before the pointer is cleared, as velocity() reads the body only while it is
        // set. The next Attach passes these values on.
        if (!sleeping) {
            linearVelocity = velocity();
            spin = angularVelocity();
        }
        body = nullptr;
    }
}

void Rigidbody::ApplySettings() {
    if (!body) {
        return;
    }
    const btVector3 linearFree = FreeAxes(constraintFlags, 2);
    const btVector3 angularFree = FreeAxes(constraintFlags, 16);
    body->setLinearFactor(linearFree);
    body->setAngularFactor(angularFree);
    ApplyGravity();
    // Bullet's factors only filter forces; a frozen axis must not keep its velocity either.
    body->setLinearVelocity(BulletMath::ToBullet(linearVelocity) * linearFree);
    body->setAngularVelocity(BulletMath::ToBullet(spin) * angularFree);
    if (sleeping) {
        body->forceActivationState(ISLAND_SLEEPING);
    } else {
        body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
}

void Rigidbody::ApplyGravity() {
    if (body) {
        // The body gets its own copy of the world's gravity, so a later change to the world's
        // value reaches it only when this runs again.
        body->setGravity(gravity ? BulletMath::ToBullet(PhysicsWorld::Instance().gravity)
                                 : btVector3(0, 0, 0));
    }
}

void Rigidbody::RefreshColliders() {
    for (Collider* collider : gameObject().GetComponents<Collider>()) {
        if (collider->isInWorld()) {
            PhysicsWorld::Instance().Refresh(*collider);
        }
    }
}

}  // namespace Engine
