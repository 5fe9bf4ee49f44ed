#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class Rigidbody;

// Base of the collider components. An enabled collider on an active object is in the physics world,
// at its object's pose as of the last sync (each fixed step, on enabling, and on every shape change).
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    glm::vec3 center() const { return centerValue; }
    void SetCenter(const glm::vec3& value);

    // World-space bounding box of the shape.
    glm::vec3 boundsMin() const { return shape.boundsMin; }
    glm::vec3 boundsMax() const { return shape.boundsMax; }
    glm::vec3 ClosestPointOnBounds(const glm::vec3& point) const;
    glm::vec3 ClosestPoint(const glm::vec3& point) const;
    Rigidbody* attachedRigidbody() const;
    bool isInWorld() const { return worldSlot >= 0; }
    const ColliderShape& worldShape() const { return shape; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fills the world-space shape for a collider centred at `worldCentre` with the object's rotation and
    // scale.
    virtual void DescribeShape(const glm::vec3& worldCentre, const glm::quat& rotation,
                               const glm::vec3& scale, ColliderShape& out) const = 0;
    // A Bullet shape centred on the collider's centre, in the object's axes; null when the shape is unusable.
    virtual std::unique_ptr<btCollisionShape> CreateBulletShape(const glm::vec3& scale) const = 0;
    // Called by subclasses when their size or mesh changes.
    void ShapeChanged();
    // The same for a change Bullet's object need not see (it stands in for a trigger): the world
    // shape and the broadphase box are redone in place.
    void ShapeChangedInPlace();

private:
    friend class PhysicsWorld;

    enum class PoseChange { None, Moved, Rescaled };
    // Recomputes the world shape when the transform moved (or always when forced).
    PoseChange ReadPose(bool force);
    // The newest shape version handed out so far.
    static uint64_t LatestShapeVersion();
    glm::vec3 WorldCentre() const { return syncedPosition + syncedRotation * (centerValue * syncedScale); }
    // Whether a component on the object takes trigger or collision calls: a trigger pair that
    // neither side hears is neither tested nor sent.
    bool Heard();
    void RebuildShape();

    bool trigger = false;
    glm::vec3 centerValue{0.0f};
    ColliderShape shape;
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> bulletObject;
    uint32_t id;
    // Raised from one engine-wide clock whenever the world shape changes, so a pair result stays valid
    // while neither side's version passes the one it was tested at.
    uint64_t shapeVersion = 0;
    int worldSlot = -1;
    int syncedLayer = 0;
    // The layers it meets, as its broadphase proxy holds them: read in the trigger pass without a walk to the
    // proxy.
    uint32_t syncedMask = 0;
    bool drivesBody = false;
    Ref<Rigidbody> drivenBody;
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedScale{1.0f};
    glm::vec3 proxyMin{0.0f}, proxyMax{0.0f};
    // A trigger's broadphase partners, kept while nothing near them can have changed.
    std::vector<Collider*> partners;
    uint64_t partnersFoundAt = 0;
    uint32_t partnersLayers = 0;
    // Heard() as of the object's component revision it was worked out at.
    bool heard = false;
    bool heardKnown = false;
    uint32_t heardRevision = 0;
};

}  // namespace Engine
