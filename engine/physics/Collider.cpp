/*
 * Keeps a collider's world-space shape in step with its object's transform and reports changes to
 * the physics world. Enabling adds the collider to that world and disabling removes it. Setters go
 * through ShapeChanged, which refreshes a collider in the world and otherwise just recomputes the
 * shape by ReadPose.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
uint32_t nextColliderId = 1;
uint64_t shapeClock = 0;
}  // namespace

Collider::Collider() : id(nextColliderId++) {}

Collider::~Collider() {
    // Exists is asked first, so a collider destroyed when there is no physics world never calls
    // Instance.
    if (worldSlot >= 0 && PhysicsWorld::Exists()) {
        PhysicsWorld::Instance().Remove(*this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (value != trigger) {
        trigger = value;
        ShapeChanged();
    }
}

void Collider::SetCenter(const glm::vec3& value) {
    centerValue = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (worldSlot >= 0 || isActiveAndEnabled()) {
        PhysicsWorld::Instance().Refresh(*this);
    } else {
        // Forced, because a new size or centre leaves the transform unchanged and ReadPose would
        // return early.
        ReadPose(true);
    }
}

void Collider::ShapeChangedInPlace() {
    if (worldSlot >= 0 && !drivesBody) {
        PhysicsWorld::Instance().Reshape(*this);
    } else {
        ShapeChanged();
    }
}

glm::vec3 Collider::ClosestPointOnBounds(const glm::vec3& point) const {
    return glm::clamp(point, shape.boundsMin, shape.boundsMax);
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
    return shape.ClosestPoint(point);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponent<Rigidbody>();
}

bool Collider::Heard() {
    const GameObject& object = gameObject();
    // The components are asked again only after the object's revision changes; heardKnown covers
    // the first call, when the initial revision of 0 could match.
    if (!heardKnown || heardRevision != object.componentRevision()) {
        heard = std::any_of(object.components().begin(), object.components().end(),
                            [](const auto& component) { return component->HearsContacts(); });
        heardRevision = object.componentRevision();
        heardKnown = true;
    }
    return heard;
}

uint64_t Collider::LatestShapeVersion() {
    return shapeClock;
}

Collider::PoseChange Collider::ReadPose(bool force) {
    const Transform& own = transform();
    glm::vec3 position = own.position();
    glm::quat rotation = own.rotation();
    glm::vec3 scale = own.lossyScale();
    // Must be compared before syncedScale is overwritten below.
    const bool rescaled = scale != syncedScale;
    if (!force && !rescaled && position == syncedPosition && rotation == syncedRotation) {
        return PoseChange::None;
    }
    syncedPosition = position;
    syncedRotation = rotation;
    syncedScale = scale;
    // WorldCentre reads the synced fields, so they have to be stored before this call.
    DescribeShape(WorldCentre(), rotation, scale, shape);
    shape.UpdateBounds();
    // The first stamp is 1, leaving 0 for a shape not yet computed.
    shapeVersion = ++shapeClock;
    // A forced call with an unchanged scale reports Moved even if nothing moved.
    return rescaled ? PoseChange::Rescaled : PoseChange::Moved;
}

}  // namespace Engine
