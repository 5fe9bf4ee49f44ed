#include "engine/physics/ColliderBroadphase.h"

namespace Engine {

// Bullet skips its pair search on a deferred broadphase and does everything else the same.
btBroadphaseProxy* ColliderBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                   int shapeType, void* userPointer, int collisionFilterGroup,
                                                   int collisionFilterMask, btDispatcher* dispatcher) {
    m_deferedcollide = true;
    btBroadphaseProxy* proxy = btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPointer, collisionFilterGroup, collisionFilterMask, dispatcher);
    m_deferedcollide = false;
    return proxy;
}

void ColliderBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                 btDispatcher* dispatcher) {
    m_deferedcollide = true;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    m_deferedcollide = false;
}

// Not deferred here, so the base keeps its trees (optimising, moving still boxes to the fixed set)
// and drops pairs whose boxes parted, without a search of its own.
void ColliderBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (findPairs) {
        findPairs();
    }
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

}  // namespace Engine
