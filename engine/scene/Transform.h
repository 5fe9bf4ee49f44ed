#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

// Position, rotation and scale relative to the parent. Y is up; forward is +Z; Euler angles are
// degrees applied in the order Z, X, Y.
class Transform : public Component {
public:
    glm::vec3 localPosition() const { return localPositionValue; }
    glm::quat localRotation() const { return localRotationValue; }
    glm::vec3 localScale() const { return localScaleValue; }
    void SetLocalPosition(const glm::vec3& value);
    void SetLocalRotation(const glm::quat& value);
    void SetLocalScale(const glm::vec3& value);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& value);
    void SetRotation(const glm::quat& value);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Cached; recomputed after this transform or one above it changed.
    const glm::mat4& localToWorldMatrix() const;
    // Changes whenever the world matrix is recomputed, so caches derived from it know to refresh.
    uint32_t worldRevision() const {
        if (worldDirty) {
            localToWorldMatrix();
        }
        return worldStamp;
    }
    // Cached like the world matrix, so placing many children of one parent inverts it once.
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }

    void Translate(const glm::vec3& offset) { SetPosition(position() + offset); }
    void Rotate(const glm::vec3& eulerDegrees);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    Transform* parent() const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform& GetChild(int index) const;
    // A direct child by name, or a path "A/B" of names; null if absent.
    Transform* Find(std::string_view path) const;

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

protected:
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;

    // Dirties this transform and everything below it; a dirty one's children are dirty already.
    void MarkWorldDirty();
    // The parent, unless there is none or its world matrix is the identity: then the local pose is the
    // world pose, and the walkers and colliders under a battle's root read and set it without matrices.
    const Transform* PosedParent() const;

    glm::vec3 localPositionValue{0.0f};
    glm::quat localRotationValue{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScaleValue{1.0f};
    mutable glm::mat4 worldMatrix{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable uint32_t worldStamp = 0;
    mutable bool worldDirty = true;
    mutable bool worldIdentity = false;
    // Set when a child computed its world pose, so dirtying this one must reach the children.
    mutable bool childReadSinceDirty = false;
    mutable uint32_t inverseStamp = 0;
    mutable glm::mat4 inverseMatrix{1.0f};
};

}  // namespace Engine
