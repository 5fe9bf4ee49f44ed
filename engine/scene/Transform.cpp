/*
 * Holds a local pose and derives the world pose from it on demand. Local setters mark the
 * transform dirty, along with any children that may have cached a pose from it; the next
 * localToWorldMatrix() refreshes the parent chain and caches matrix, rotation and a new stamp,
 * which the inverse matrix checks in turn. World setters convert into the parent's space and end
 * in the local setters. Where the parent's world matrix is the identity, local values serve
 * directly as world values.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
float WrapDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and is then lifted to 270, while 450 gives 90.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& value) {
    localPositionValue = value;
    MarkWorldDirty();
    // Runs after the marking, so an override that reads the world pose gets the new one.
    OnTransformChanged();
}

void Transform::SetLocalRotation(const glm::quat& value) {
    // Keeps rounding errors from repeated Rotate() calls from building up; the matrix conversion
    // expects a unit quaternion.
    localRotationValue = glm::normalize(value);
    MarkWorldDirty();
    OnTransformChanged();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    localScaleValue = value;
    MarkWorldDirty();
    OnTransformChanged();
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotationValue);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

void Transform::MarkWorldDirty() {
    if (worldDirty) {
        return;
    }
    worldDirty = true;
    // Children that nobody read since the last time are dirty still: a walker's rig stays untouched.
    if (!childReadSinceDirty) {
        return;
    }
    childReadSinceDirty = false;
    // The slots, not children(): closing holes here could shift a list someone is walking.
    for (const auto& child : gameObject().childObjects.slots()) {
        if (child) {
            child->transform().MarkWorldDirty();
        }
    }
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (!worldDirty) {
        return worldMatrix;
    }
    glm::mat4 local = glm::mat4_cast(localRotationValue);
    // Scaling the columns of the rotation matrix gives rotation times scale, so a point is scaled
    // first, then rotated, then moved.
    local[0] *= localScaleValue.x;
    local[1] *= localScaleValue.y;
    local[2] *= localScaleValue.z;
    local[3] = glm::vec4(localPositionValue, 1.0f);
    const bool localIdentity = localPositionValue == glm::vec3(0.0f) &&
                               localRotationValue == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
                               localScaleValue == glm::vec3(1.0f);
    const Transform* up = parent();
    if (up) {
        // Without this mark the parent's next MarkWorldDirty() would stop at the parent, and the
        // matrix cached here would go stale.
        up->childReadSinceDirty = true;
        up->localToWorldMatrix();
    }
    if (up && !up->worldIdentity) {
        worldMatrix = up->worldMatrix * local;
        worldRotation = up->worldRotation * localRotationValue;
        // Stays false even if the product happens to be the identity; that loses only the
        // shortcut, and the pose is still right.
        worldIdentity = false;
    } else {
        worldMatrix = local;
        worldRotation = localRotationValue;
        worldIdentity = localIdentity;
    }
    worldDirty = false;
    ++worldStamp;
    return worldMatrix;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    const glm::mat4& world = localToWorldMatrix();
    // Both stamps start at 0, but worldDirty starts true, so the call above has raised worldStamp
    // before the first comparison and the inverse does get computed.
    if (inverseStamp != worldStamp) {
        inverseMatrix = glm::inverse(world);
        inverseStamp = worldStamp;
    }
    return inverseMatrix;
}

const Transform* Transform::PosedParent() const {
    const Transform* up = parent();
    if (!up) {
        return nullptr;
    }
    // worldIdentity describes the last computed matrix, so a dirty parent must be refreshed before
    // the flag is read.
    if (up->worldDirty) {
        up->localToWorldMatrix();
    }
    return up->worldIdentity ? nullptr : up;
}

// A world pose that is the local one costs no matrix (and no extra cache line) for the walkers and
// colliders that set and read it every step.
glm::vec3 Transform::position() const {
    if (!PosedParent()) {
        return localPositionValue;
    }
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    if (!PosedParent()) {
        return localRotationValue;
    }
    // Called for its side effect of bringing worldRotation up to date.
    localToWorldMatrix();
    return worldRotation;
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}

glm::vec3 Transform::lossyScale() const {
    if (const Transform* up = PosedParent()) {
        // Multiplies per axis and ignores rotation between the levels: a parent scale of (2, 2, 2)
        // and a local (1, 3, 1) give (2, 6, 2).
        return up->lossyScale() * localScaleValue;
    }
    return localScaleValue;
}

void Transform::SetPosition(const glm::vec3& value) {
    if (const Transform* up = PosedParent()) {
        SetLocalPosition(up->InverseTransformPoint(value));
    } else {
        SetLocalPosition(value);
    }
}

void Transform::SetRotation(const glm::quat& value) {
    if (const Transform* up = PosedParent()) {
        // Solves parent rotation * local = value for the local rotation; the order matters because
        // quaternion products do not commute.
        SetLocalRotation(glm::inverse(up->rotation()) * value);
    } else {
        SetLocalRotation(value);
    }
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes; on the left it would turn
    // about the parent's.
    SetLocalRotation(localRotationValue * FromEuler(eulerDegrees));
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 direction = worldPoint - position();
    // Compares the squared distance: closer than a millionth of a unit there is no usable
    // direction to normalize, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    direction = glm::normalize(direction);
    // When the direction and the up vector are nearly parallel, their cross product vanishes and
    // no side axis can be formed. Looking straight up with the default Y up therefore switches to
    // Z.
    glm::vec3 upAxis =
        std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0, 0, 1) : worldUp;
    // quatLookAtLH looks down +Z, which is this engine's forward.
    SetRotation(glm::quatLookAtLH(direction, upAxis));
}

Transform* Transform::parent() const {
    GameObject* up = gameObject().parent();
    return up ? &up->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform& Transform::GetChild(int index) const {
    return gameObject().children().at(index)->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // For "A/B" the first pass finds A and leaves "B"; the second finds no slash and empties the
    // path. An empty path returns this transform itself.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        GameObject* child = current->gameObject().FindChild(part);
        if (!child) {
            return nullptr;
        }
        current = &child->transform();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first. ToEuler() extracts in the same Y, X, Z order, so the two
    // must change together or angles stop surviving the round trip.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& rotation) {
    float yaw = 0, pitch = 0, roll = 0;
    // The angles come out in radians as Y, X, Z and are returned in degrees as X, Y, Z; a pitch of
    // -30 reads back as 330.
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), yaw, pitch, roll);
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
            WrapDegrees(glm::degrees(roll))};
}

}  // namespace Engine
