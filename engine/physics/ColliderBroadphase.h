#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <functional>

namespace Engine {

// Bullet's tree broadphase with its trees kept exactly as Bullet keeps them (so queries visit
// colliders in the same order), but finding no pairs on its own: Bullet would pair every moving
// box with all it overlaps, which in a crowd of one layer is every neighbour, only to have the layer
// filter throw the pairs away. The world names the pairs it needs itself, in `findPairs`, which runs
// where Bullet would have collided its trees.
class ColliderBroadphase : public btDbvtBroadphase {
public:
    std::function<void()> findPairs;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPointer, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
};

}  // namespace Engine
