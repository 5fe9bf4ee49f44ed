#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <functional>

namespace Engine {

// Bullet's tree broadphase finding no pairs on its own: Bullet would pair every moving box with all
// it overlaps, which in a crowd of one layer is every neighbour, only to have the layer filter throw
// the pairs away. The world names the pairs it needs itself, in `findPairs`, which runs where Bullet
// would have collided its trees. A moved box is refitted in the tree that holds it, where Bullet takes
// it out of the tree of still boxes into the moving one and back again a few steps later: four tree
// changes for each move of a walker where one does. What the world reads from the trees it sorts by
// collider, so their layout decides nothing.
class ColliderBroadphase : public btDbvtBroadphase {
public:
    ColliderBroadphase();

    std::function<void()> findPairs;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPointer, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
};

}  // namespace Engine
