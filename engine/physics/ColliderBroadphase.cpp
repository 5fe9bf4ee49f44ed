#include "engine/physics/ColliderBroadphase.h"

namespace Engine {

// A refitted box goes back in a few levels above where it was: a walker moves a little each time,
// and a crowd on one road makes a search from the root long.
ColliderBroadphase::ColliderBroadphase() {
    for (btDbvt& tree : m_sets) {
        tree.m_lkhd = 4;
    }
}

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

void ColliderBroadphase::setAabb(btBroadphaseProxy* moved, const btVector3& aabbMin, const btVector3& aabbMax,
                                 btDispatcher*) {
    auto* proxy = static_cast<btDbvtProxy*>(moved);
    btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    m_sets[proxy->stage == STAGECOUNT ? FIXED_SET : DYNAMIC_SET].update(proxy->leaf, box);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    // Bullet's pairs of a dynamic body whose box moved off a partner are dropped in the next step.
    m_needcleanup = true;
}

// Not deferred here, so the base keeps its trees (optimising, moving new boxes to the fixed set)
// and drops pairs whose boxes parted, without a search of its own.
void ColliderBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (findPairs) {
        findPairs();
    }
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

}  // namespace Engine
