/*
 * Keeps enabled colliders in a Bullet world, finds who touches whom, delivers the events and
 * answers queries. Add and Remove maintain the dense collider list, the per-layer counts and the
 * Bullet objects. Step reads transforms, simulates when there is a dynamic body, then finds
 * trigger pairs with the colliders' own exact shapes and solid contacts from Bullet's manifolds,
 * queuing events that Deliver sends last. Queries take candidates from the broadphase and test
 * them exactly. A change clock and shape versions let undisturbed trigger pairs reuse earlier
 * results.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletAllocator.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBroadphase.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Bits kept in user index 2 of the Bullet object, so the pair filters can read a collider's role
// without touching the Collider. Zero means a solid that no body drives.
constexpr int triggerFlag = 1;
constexpr int dynamicFlag = 2;
// Broadphase boxes are this much larger than their shapes, triggers too: a walking crowd of
// triggers touches the tree only every few steps.
constexpr float proxyMargin = 0.25f;
constexpr size_t maxDebugRays = 4096;
// False until the world is first built and again once its destructor starts, so code running at
// program exit can ask Exists() before it calls Instance().
bool worldAlive = false;

// Add stores the Collider in the user pointer, and the cast relies on that.
Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The lower id goes into the high 32 bits, so (7, 3) and (3, 7) give the same key. Without that
// order one pair could be stored twice.
uint64_t PairKey(uint32_t first, uint32_t second) {
    return first < second ? (uint64_t(first) << 32) | second : (uint64_t(second) << 32) | first;
}

// Layer matrix both ways, and only pairs that something needs: a trigger or a dynamic body. Plain
// colliders never pair with each other, however many enemies crowd a road.
class LayerFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        // A group is the single bit of the collider's layer and a mask the layers it may meet, so
        // either side can refuse the pair.
        if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0 ||
            (second->m_collisionFilterGroup & first->m_collisionFilterMask) == 0) {
            return false;
        }
        auto* a = static_cast<btCollisionObject*>(first->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(second->m_clientObject);
        return (a->getUserIndex2() | b->getUserIndex2()) != 0;
    }
};

// Trigger pairs are tested exactly by the world; Bullet's narrowphase only sees solid contacts.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // A pair skipped here gets no contact points, so FindCollisions has nothing to report for it.
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (((a->getUserIndex2() | b->getUserIndex2()) & triggerFlag) != 0) {
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Colliders whose broadphase box the query touches, on the layers of the mask.
template <class BroadphaseCallback>
struct Candidates : BroadphaseCallback {
    Candidates(std::vector<Collider*>& found, uint32_t mask) : out(found), layerMask(mask) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if ((uint32_t(proxy->m_collisionFilterGroup) & layerMask) != 0) {
            out.push_back(ColliderOf(proxy));
        }
        return true;
    }
    std::vector<Collider*>& out;
    uint32_t layerMask;
};
using RayCandidates = Candidates<btBroadphaseRayCallback>;
using BoxCandidates = Candidates<btBroadphaseAabbCallback>;

// The intervals must overlap on all three axes. Touching faces count: [0, 1] and [1, 2] meet.
bool BoxesTouch(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return a.m_aabbMin.x() <= b.m_aabbMax.x() && b.m_aabbMin.x() <= a.m_aabbMax.x() &&
           a.m_aabbMin.y() <= b.m_aabbMax.y() && b.m_aabbMin.y() <= a.m_aabbMax.y() &&
           a.m_aabbMin.z() <= b.m_aabbMax.z() && b.m_aabbMin.z() <= a.m_aabbMax.z();
}

// Both ways through the layer matrix, boxes touching: the same answer seen from either side.
struct Partners : btBroadphaseAabbCallback {
    Partners(std::vector<Collider*>& found, const btBroadphaseProxy& from, uint32_t onLayers)
        : out(found), seeker(from), layers(onLayers) {}
    bool process(const btBroadphaseProxy* proxy) override {
        // The seeker's own box lies in the region searched, so it is skipped by address. The last
        // test uses the bounds on the proxies themselves, so the answer does not rest on how
        // generously the tree reports.
        if (proxy != &seeker && (uint32_t(proxy->m_collisionFilterGroup) & layers) != 0 &&
            (proxy->m_collisionFilterMask & seeker.m_collisionFilterGroup) != 0 &&
            BoxesTouch(*proxy, seeker)) {
            out.push_back(ColliderOf(proxy));
        }
        return true;
    }
    std::vector<Collider*>& out;
    const btBroadphaseProxy& seeker;
    uint32_t layers;
};

// An object counts as marked when an ancestor is, so the walk goes up to the root.
bool MarkedForDestroy(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->parent()) {
        if (up->IsMarkedForDestroy()) {
            return true;
        }
    }
    return false;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() {
    // Installed before CreateBulletWorld makes the first Bullet object: memory taken from one
    // allocator must not be given back through another.
    BulletAllocator::Install();
    CreateBulletWorld();
    worldAlive = true;
}

PhysicsWorld::~PhysicsWorld() {
    worldAlive = false;
    for (Collider* collider : colliders) {
        // Slot -1 marks a collider as outside the world, so those that outlive it keep no index
        // into a list that is gone.
        collider->worldSlot = -1;
    }
}

void PhysicsWorld::CreateBulletWorld() {
    // Torn down from the top: the world holds raw pointers to solver, broadphase and dispatcher,
    // and the dispatcher one to the configuration, so each user goes before what it uses. The new
    // parts are built the other way round. Colliders must have been removed beforehand, as Reset
    // does.
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    dispatcher->setNearCallback(NearCallback);
    broadphase = std::make_unique<ColliderBroadphase>();
    broadphase->findPairs = [this] { FindSolidPairs(); };
    filter = std::make_unique<LayerFilter>();
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    // Plain colliders are kept asleep and their boxes set here when they move.
    world->setForceUpdateAllAabbs(false);
}

void PhysicsWorld::Reset() {
    // Copied first because the loop below empties the list. The Refs are checked again before the
    // colliders are added back, in the same order.
    std::vector<Ref<Collider>> enabled(colliders.begin(), colliders.end());
    while (!colliders.empty()) {
        Remove(*colliders.back());
    }
    triggerContacts.Clear();
    stillPairs.Clear();
    solidContacts.Clear();
    events.clear();
    rays.clear();
    gravity = glm::vec3(0.0f, -9.81f, 0.0f);
    CreateBulletWorld();
    // The Adds below already read the current matrix; noting its version keeps the next
    // SyncTransforms from refreshing them all once more.
    matrixVersion = LayerCollisionMatrix::version();
    for (auto& ref : enabled) {
        if (Collider* collider = ref.Get()) {
            Add(*collider);
        }
    }
}

// In the world and not about to be destroyed. Null is accepted, so callers can pass a Ref's Get()
// directly.
bool PhysicsWorld::Present(const Collider* collider) const {
    return collider && collider->worldSlot >= 0 && !MarkedForDestroy(collider->gameObject());
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.worldSlot >= 0) {
        return;
    }
    // The shape is built for syncedScale, so the pose has to be read first.
    collider.ReadPose(true);
    collider.bulletShape = collider.CreateBulletShape(collider.syncedScale);
    // Nothing has been counted or listed yet, so leaving here needs no undoing; the collider keeps
    // slot -1.
    if (!collider.bulletShape) {
        return;
    }
    GameObject& object = collider.gameObject();
    Rigidbody* body = collider.attachedRigidbody();
    // A Rigidbody that already has its Bullet body does not get a second one: its further
    // colliders join as plain objects.
    bool dynamic = body && !body->kinematic && !body->removed && !body->body;
    // Bullet does not support moving concave shapes, so the collider takes the plain branch below.
    if (dynamic && collider.bulletShape->isConcave()) {
        Log::Warning("Rigidbody on " + object.name +
                     ": a mesh collider cannot be simulated; it stays kinematic");
        dynamic = false;
    }
    const int group = static_cast<int>(LayerMask::Bit(object.layer));
    const int mask = static_cast<int>(LayerCollisionMatrix::CollisionMask(object.layer));
    btTransform pose(BulletMath::ToBullet(collider.syncedRotation),
                     BulletMath::ToBullet(collider.WorldCentre()));
    if (dynamic) {
        btVector3 inertia(0, 0, 0);
        collider.bulletShape->calculateLocalInertia(body->massValue, inertia);
        auto simulated =
            std::make_unique<btRigidBody>(body->massValue, nullptr, collider.bulletShape.get(), inertia);
        simulated->setWorldTransform(pose);
        simulated->setUserPointer(&collider);
        // Must be set before addRigidBody, which would otherwise give the body the world's gravity
        // on top of what Step applies through ApplyGravity.
        simulated->setFlags(simulated->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        simulated->setUserIndex2(dynamicFlag | (collider.trigger ? triggerFlag : 0));
        if (collider.trigger) {
            simulated->setCollisionFlags(simulated->getCollisionFlags() |
                                         btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        world->addRigidBody(simulated.get(), group, mask);
        body->Attach(simulated.get());
        collider.drivesBody = true;
        collider.drivenBody = body;
        collider.bulletObject = std::move(simulated);
    } else {
        auto plain = std::make_unique<btCollisionObject>();
        plain->setCollisionShape(collider.bulletShape.get());
        plain->setWorldTransform(pose);
        plain->setUserPointer(&collider);
        plain->setUserIndex2(collider.trigger ? triggerFlag : 0);
        plain->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                 (collider.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        world->addCollisionObject(plain.get(), group, mask);
        plain->forceActivationState(ISLAND_SLEEPING);
        collider.bulletObject = std::move(plain);
    }
    collider.syncedLayer = object.layer;
    collider.syncedMask = static_cast<uint32_t>(mask);
    // The count is tested before it goes up, so the first collider on a layer sets its bit, and
    // Remove clears the bit when the count is back at 0. The masks let searches skip layers with
    // nobody on them.
    if (layerCounts[static_cast<size_t>(object.layer)]++ == 0) {
        presentLayers |= LayerMask::Bit(object.layer);
    }
    if (collider.drivesBody && dynamicCounts[static_cast<size_t>(object.layer)]++ == 0) {
        dynamicLayers |= LayerMask::Bit(object.layer);
    }
    LayerChanged(object.layer);
    // While a collider is in the world, colliders[worldSlot] is that collider. Remove relies on
    // this to find it without a search.
    collider.worldSlot = static_cast<int>(colliders.size());
    colliders.push_back(&collider);
    // Forced, since proxyMin and proxyMax may be left over from an earlier stay in the world and
    // would make the box look current.
    UpdateProxy(collider, true);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.worldSlot < 0) {
        return;
    }
    // The layer noted by Add, not the object's present one, which may have changed since: that is
    // one reason SyncTransforms refreshes a collider. Counting down the wrong layer would upset
    // both masks.
    const auto layer = static_cast<size_t>(collider.syncedLayer);
    // Other triggers may still list this collider among their partners. Marking the layer changed
    // makes PartnersKnown turn those lists down, so the raw pointers in them are not followed.
    LayerChanged(collider.syncedLayer);
    if (collider.drivesBody) {
        if (--dynamicCounts[layer] == 0) {
            dynamicLayers &= ~LayerMask::Bit(collider.syncedLayer);
        }
        // The Rigidbody was given a raw pointer to the Bullet object that is freed below, so it
        // has to let go first. It may itself be gone already, hence the check.
        if (Rigidbody* body = collider.drivenBody.Get()) {
            body->Detach();
        }
        collider.drivesBody = false;
        collider.drivenBody = nullptr;
    }
    world->removeCollisionObject(collider.bulletObject.get());
    collider.partners.clear();
    if (--layerCounts[layer] == 0) {
        presentLayers &= ~LayerMask::Bit(collider.syncedLayer);
    }
    // The Bullet object points at the shape, so it goes first.
    collider.bulletObject.reset();
    collider.bulletShape.reset();
    const int slot = collider.worldSlot;
    // The last collider fills the gap: taking B out of [A, B, C] leaves [A, C] with C in slot 1.
    // If the collider is itself the last, these lines write its own slot back, so -1 must be set
    // after them.
    colliders[slot] = colliders.back();
    colliders[slot]->worldSlot = slot;
    colliders.pop_back();
    collider.worldSlot = -1;
}

void PhysicsWorld::Refresh(Collider& collider) {
    // Rebuilds all that Bullet holds for the collider, which then lands at the end of the list in
    // a new slot. One that was not in the world passes through Remove untouched and gets a fresh
    // try at Add.
    Remove(collider);
    if (collider.isActiveAndEnabled()) {
        Add(collider);
    }
}

void PhysicsWorld::Reshape(Collider& collider) {
    // Keeps the Bullet object and its shape, so it suits changes that need no new Bullet shape.
    // The collider must be in the world, because UpdateProxy dereferences its Bullet object.
    collider.ReadPose(true);
    UpdateProxy(collider, true);
}

void PhysicsWorld::UpdateProxy(Collider& collider, bool force) {
    btCollisionObject& object = *collider.bulletObject;
    // Bullet reads a pose only in its narrowphase, which never sees a trigger that no body drives.
    if (!collider.trigger || collider.drivesBody) {
        btTransform pose(BulletMath::ToBullet(collider.syncedRotation),
                         BulletMath::ToBullet(collider.WorldCentre()));
        object.setWorldTransform(pose);
        // Bullet moves driven bodies itself, so no fattened box is kept for them and their layer
        // is not marked changed here. PartnersKnown allows for that by refusing lists that involve
        // them.
        if (collider.drivesBody) {
            object.setInterpolationWorldTransform(pose);
            return;
        }
    }
    // The broadphase box is fattened so that walking a few steps does not touch the tree; queries and
    // trigger pairs test the exact shape anyway.
    if (!force && glm::all(glm::greaterThanEqual(collider.shape.boundsMin, collider.proxyMin)) &&
        glm::all(glm::lessThanEqual(collider.shape.boundsMax, collider.proxyMax))) {
        return;
    }
    // With a margin of 0.25, a shape spanning 1.0 to 2.0 on an axis gets a box from 0.75 to 2.25
    // and can move 0.25 either way before the tree is touched again.
    const glm::vec3 margin(proxyMargin);
    collider.proxyMin = collider.shape.boundsMin - margin;
    collider.proxyMax = collider.shape.boundsMax + margin;
    LayerChanged(collider.syncedLayer);
    broadphase->setAabb(object.getBroadphaseHandle(), BulletMath::ToBullet(collider.proxyMin),
                        BulletMath::ToBullet(collider.proxyMax), dispatcher.get());
}

void PhysicsWorld::SyncTransforms() {
    // Masks are handed to Bullet when a collider is added, so a changed matrix means adding them
    // all again. The list is copied because Refresh reorders it.
    if (matrixVersion != LayerCollisionMatrix::version()) {
        matrixVersion = LayerCollisionMatrix::version();
        std::vector<Ref<Collider>> all(colliders.begin(), colliders.end());
        for (auto& ref : all) {
            if (Collider* collider = ref.Get()) {
                Refresh(*collider);
            }
        }
    }
    // The index moves on only when the collider in this slot has been dealt with. A Refresh swaps
    // the last collider into slot i, and that one has to be looked at too.
    for (size_t i = 0; i < colliders.size();) {
        Collider& collider = *colliders[i];
        if (collider.syncedLayer != collider.gameObject().layer) {
            // Refresh re-appends it at the end, where the loop reaches it again.
            Refresh(collider);
            continue;
        }
        switch (collider.ReadPose(false)) {
            case Collider::PoseChange::None:
                break;
            case Collider::PoseChange::Moved:
                UpdateProxy(collider, false);
                break;
            case Collider::PoseChange::Rescaled:
                // A Bullet shape is built for one scale, so a new scale needs a rebuild, not just
                // a moved box.
                Refresh(collider);
                continue;
        }
        ++i;
    }
}

void PhysicsWorld::Step(float seconds) {
    // Taken before the transforms are read, so shapes changed by this step's sync carry a later
    // version. TriggerPairOverlaps tells moving pairs from still ones by it.
    versionBeforeStep = Collider::LatestShapeVersion();
    SyncTransforms();
    ++stepCount;
    bool anyDynamic = false;
    for (Collider* collider : colliders) {
        if (collider->drivesBody) {
            anyDynamic = true;
            if (Rigidbody* body = collider->drivenBody.Get()) {
                body->ApplyGravity();
            }
        }
    }
    if (anyDynamic) {
        // With zero substeps Bullet advances once by exactly the time given and carries no
        // remainder over to the next call.
        world->stepSimulation(seconds, 0, seconds);
        WriteBackBodies();
    } else {
        world->performDiscreteCollisionDetection();
    }
    // The pairs are looked for after the bodies' new poses are written back. Deliver comes last
    // because callbacks may add or remove colliders, which would upset the loops over the list.
    FindTriggerPairs();
    FindCollisions();
    Deliver();
}

void PhysicsWorld::WriteBackBodies() {
    for (Collider* collider : colliders) {
        // A sleeping body has not moved, so its transform is left alone.
        if (!collider->drivesBody || !collider->bulletObject->isActive()) {
            continue;
        }
        const btTransform& pose = collider->bulletObject->getWorldTransform();
        glm::quat rotation = BulletMath::ToGlm(pose.getRotation());
        glm::vec3 centre = BulletMath::ToGlm(pose.getOrigin());
        Transform& transform = collider->transform();
        transform.SetRotation(rotation);
        // Bullet's origin is the collider's centre, not the object's. With center (0, 1, 0), scale
        // 2 and no rotation, a body at height 5 puts the object at height 3.
        transform.SetPosition(centre - rotation * (collider->centerValue * collider->syncedScale));
        // Notes the new transform as seen, so the next sync does not take the body's own movement
        // for a change from outside.
        collider->ReadPose(false);
    }
}

void PhysicsWorld::FindPartners(const btBroadphaseProxy& seeker, uint32_t layers,
                                std::vector<Collider*>& found) {
    found.clear();
    Partners collect(found, seeker, layers);
    broadphase->aabbTest(seeker.m_aabbMin, seeker.m_aabbMax, collect);
    // Events and solver pairs go out in collider order, whatever the tree's layout.
    SortById(found);
}

// The pairs Bullet's solver needs: a dynamic body against a solid. Two bodies pair once, from the
// one with the lower id.
void PhysicsWorld::FindSolidPairs() {
    btOverlappingPairCache& cache = *broadphase->getOverlappingPairCache();
    for (Collider* first : colliders) {
        if (!first->drivesBody || first->trigger) {
            continue;
        }
        btBroadphaseProxy& proxy = *first->bulletObject->getBroadphaseHandle();
        // A body that meets none of the layers present is passed over without a search of the
        // tree.
        const uint32_t layers = uint32_t(proxy.m_collisionFilterMask) & presentLayers;
        if (layers == 0) {
            continue;
        }
        FindPartners(proxy, layers, partners);
        for (Collider* second : partners) {
            // For bodies 3 and 8 the pair is added on 3's turn and skipped on 8's. A plain solid
            // has no turn of its own, so it is taken whatever its id.
            if (!second->trigger && !(second->drivesBody && second->id < first->id)) {
                cache.addOverlappingPair(&proxy, second->bulletObject->getBroadphaseHandle());
            }
        }
    }
}

bool PhysicsWorld::PartnersKnown(const Collider& collider, uint32_t layers) const {
    // A layer that emptied leaves the mask, so the mask it was searched with must match too.
    if (collider.drivesBody || (layers & dynamicLayers) != 0 || collider.partnersFoundAt == 0 ||
        layers != collider.partnersLayers) {
        return false;
    }
    // countr_zero names the lowest set bit and bits &= bits - 1 clears it: binary 1010 visits
    // layers 1 and 3. The collider's own layer is included because its own move also changes whom
    // it meets.
    for (uint32_t bits = layers | LayerMask::Bit(collider.syncedLayer); bits != 0; bits &= bits - 1) {
        if (layerChanged[static_cast<size_t>(std::countr_zero(bits))] > collider.partnersFoundAt) {
            return false;
        }
    }
    return true;
}

// Each trigger looks around itself on the layers it meets, again only once something there changed;
// layers with no collider cost nothing, so a crowd of triggers that meets none of the layers present
// costs a mask test each.
void PhysicsWorld::FindTriggerPairs() {
    for (Collider* first : colliders) {
        if (!first->trigger) {
            continue;
        }
        const uint32_t layers = first->syncedMask & presentLayers;
        if (layers == 0 || !Present(first)) {
            continue;
        }
        if (!PartnersKnown(*first, layers)) {
            // These are colliders whose boxes touch, not yet exact overlaps. Noting the clock and
            // the layers lets PartnersKnown judge in later steps whether the list still holds.
            FindPartners(*first->bulletObject->getBroadphaseHandle(), layers, first->partners);
            first->partnersFoundAt = changeClock;
            first->partnersLayers = layers;
        }
        const bool firstHeard = first->Heard();
        for (Collider* second : first->partners) {
            // Two triggers find each other: the pair is taken from the one with the lower id.
            if ((second->trigger && second->id < first->id) || (!firstHeard && !second->Heard()) ||
                !Present(second) || !TriggerPairOverlaps(*first, *second)) {
                continue;
            }
            const uint64_t key = PairKey(first->id, second->id);
            // Find sees merged entries only, so a new pair stays staged until the Merge below. The
            // reference must not be kept past this turn, as the next Stage may move the staged
            // entries.
            Contact* known = triggerContacts.Find(key);
            Contact& contact = known ? *known : triggerContacts.Stage({key, first, second});
            contact.step = stepCount;
            // Both sides get an event, each once as receiver: Enter in the first step of the
            // contact and Stay from then on, going by the flags stored with the pair.
            events.push_back({contact.firstEntered ? EventKind::TriggerStay : EventKind::TriggerEnter,
                              contact.first,
                              contact.second,
                              {}});
            events.push_back({contact.secondEntered ? EventKind::TriggerStay : EventKind::TriggerEnter,
                              contact.second,
                              contact.first,
                              {}});
            contact.firstEntered = contact.secondEntered = true;
        }
    }
    // Answers not used in this step are dropped, including those of pairs that moved and were
    // tested afresh, so the table does not fill up with pairs long parted.
    stillPairs.RemoveIf([this](const StillPair& pair) { return pair.step != stepCount; });
    stillPairs.Merge();
    // A contact whose step was not renewed above has ended, because the shapes parted or a check
    // failed. The exits are queued before RemoveIf discards the Refs they need.
    for (const Contact& contact : triggerContacts.all()) {
        if (contact.step != stepCount) {
            events.push_back({EventKind::TriggerExit, contact.first, contact.second, {}});
            events.push_back({EventKind::TriggerExit, contact.second, contact.first, {}});
        }
    }
    triggerContacts.RemoveIf([this](const Contact& contact) { return contact.step != stepCount; });
    triggerContacts.Merge();
}

bool PhysicsWorld::TriggerPairOverlaps(Collider& first, Collider& second) {
    // A change to either shape raises the later of the two versions, so one number tells whether a
    // stored answer still holds. With versions 40 and 52 the answer is kept under 52; if the first
    // shape moves on to 60, it no longer matches.
    const uint64_t version = std::max(first.shapeVersion, second.shapeVersion);
    // A fan sweeping through a walking crowd is tested afresh; fans over walls and standing units
    // only when one of them moves.
    if (version > versionBeforeStep) {
        return first.shape.Overlaps(second.shape);
    }
    const uint64_t key = PairKey(first.id, second.id);
    StillPair* known = stillPairs.Find(key);
    if (!known) {
        known = &stillPairs.Stage({key, version, 0, first.shape.Overlaps(second.shape)});
    } else if (known->version != version) {
        known->version = version;
        known->overlaps = first.shape.Overlaps(second.shape);
    }
    // Marks the answer as used in this step; entries left unmarked are dropped by
    // FindTriggerPairs.
    known->step = stepCount;
    return known->overlaps;
}

void PhysicsWorld::FindCollisions() {
    const int count = dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        // Bullet can keep a manifold for a pair whose boxes touch while the shapes do not; only
        // real contact points count.
        if (manifold->getNumContacts() == 0) {
            continue;
        }
        Collider* first = ColliderOf(manifold->getBody0());
        Collider* second = ColliderOf(manifold->getBody1());
        const uint64_t key = PairKey(first->id, second->id);
        SolidContact* known = solidContacts.Find(key);
        // A lasting contact just has its step renewed: solid contacts report their start, with no
        // stay or exit event.
        if (known) {
            known->step = stepCount;
            continue;
        }
        // Staged before the Present check, so a pair with a side about to be destroyed is on
        // record and does not count as new in the next step.
        solidContacts.Stage({key, stepCount});
        if (!Present(first) || !Present(second)) {
            continue;
        }
        const btManifoldPoint& point = manifold->getContactPoint(0);
        // Bullet's normal points from the second body to the first. Each side is told the normal
        // facing itself, the point on the other's surface and the other's velocity relative to its
        // own: with the first at 3 and the second at -1 along x, the first sees -4.
        glm::vec3 normalTowardsFirst = BulletMath::ToGlm(point.m_normalWorldOnB);
        Rigidbody* firstBody = first->attachedRigidbody();
        Rigidbody* secondBody = second->attachedRigidbody();
        glm::vec3 firstVelocity = firstBody ? firstBody->velocity() : glm::vec3(0.0f);
        glm::vec3 secondVelocity = secondBody ? secondBody->velocity() : glm::vec3(0.0f);
        Collision seenByFirst{second, secondBody, BulletMath::ToGlm(point.getPositionWorldOnB()),
                              normalTowardsFirst, secondVelocity - firstVelocity};
        Collision seenBySecond{first, firstBody, BulletMath::ToGlm(point.getPositionWorldOnA()),
                               -normalTowardsFirst, firstVelocity - secondVelocity};
        events.push_back({EventKind::CollisionEnter, first, second, seenByFirst});
        events.push_back({EventKind::CollisionEnter, second, first, seenBySecond});
    }
    solidContacts.RemoveIf([this](const SolidContact& contact) { return contact.step != stepCount; });
    solidContacts.Merge();
}

void PhysicsWorld::DeliverDepartures() {
    // Covers colliders that left the world, were marked for destruction or are gone since the last
    // step, so their exits need not wait for the next one.
    auto departed = [this](const Contact& contact) {
        return !Present(contact.first.Get()) || !Present(contact.second.Get());
    };
    for (const Contact& contact : triggerContacts.all()) {
        if (departed(contact)) {
            events.push_back({EventKind::TriggerExit, contact.first, contact.second, {}});
            events.push_back({EventKind::TriggerExit, contact.second, contact.first, {}});
        }
    }
    // With the pair erased, FindTriggerPairs cannot queue a second exit for it.
    triggerContacts.RemoveIf(departed);
    Deliver();
}

void PhysicsWorld::Deliver() {
    // Works on a batch of its own, so a callback that reaches the queue, through Reset for one,
    // does not disturb the loop.
    std::vector<Event> batch;
    batch.swap(events);
    for (Event& event : batch) {
        Collider* receiver = event.receiver.Get();
        Collider* other = event.other.Get();
        // The receiver must be present, but the other side need only exist. That lets an exit name
        // a collider that was just disabled or marked for destruction.
        if (!other || !Present(receiver)) {
            continue;
        }
        // Held as a Ref, with the component count read anew on each turn, because a callback may
        // destroy the object or change its components.
        Ref<GameObject> object(receiver->gameObject());
        for (size_t i = 0; object && i < object->components().size(); ++i) {
            Component& component = *object->components()[i];
            if (!component.isActiveAndEnabled()) {
                continue;
            }
            switch (event.kind) {
                case EventKind::TriggerEnter:
                    component.OnTriggerEnter(*other);
                    break;
                case EventKind::TriggerStay:
                    component.OnTriggerStay(*other);
                    break;
                case EventKind::TriggerExit:
                    component.OnTriggerExit(*other);
                    break;
                case EventKind::CollisionEnter:
                    component.OnCollisionEnter(event.collision);
                    break;
            }
            // A callback may have destroyed the other side at once.
            if (!event.other) {
                break;
            }
        }
    }
    // Hands the emptied batch back so that its capacity serves the next step. If callbacks queued
    // new events, those are kept instead.
    if (events.empty()) {
        batch.clear();
        events.swap(batch);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask, bool hitTriggers) {
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN is turned away as well: NaN > 1e-8 is false. A zero
    // direction has no length to divide by and also ends here.
    if (!(length > 1e-8f) || !(maxDistance > 0) || std::isnan(maxDistance)) {
        return std::nullopt;
    }
    const glm::vec3 unit = direction / length;
    // Far enough for any board, and finite for the broadphase.
    const float reach = std::min(maxDistance, 1e5f);
    const glm::vec3 end = origin + unit * reach;
    candidates.clear();
    RayCandidates collect(candidates, layerMask);
    for (int i = 0; i < 3; ++i) {
        // Bullet's ray against box test reads the inverse direction and its signs. A zero
        // component gets a huge finite value in place of a division by zero: for (0, -1, 0) the
        // middle inverse is -1 with sign 1, and the others are BT_LARGE_FLOAT with sign 0.
        collect.m_rayDirectionInverse[i] = unit[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / unit[i];
        collect.m_signs[i] = collect.m_rayDirectionInverse[i] < 0.0f;
    }
    collect.m_lambda_max = reach;
    if (!colliders.empty()) {
        broadphase->rayTest(BulletMath::ToBullet(origin), BulletMath::ToBullet(end), collect);
    }
    SortById(candidates);
    return NearestAmong(candidates, origin, unit, reach, hitTriggers);
}

bool PhysicsWorld::Hittable(const Collider* collider, bool hitTriggers) const {
    return (!collider->trigger || hitTriggers) && Present(collider);
}

void PhysicsWorld::NoteRay(const glm::vec3& from, const glm::vec3& to, bool hit) {
    if (PhysicsDebug::enabled && rays.size() < maxDebugRays) {
        rays.push_back({from, to, hit});
    }
}

std::optional<RaycastHit> PhysicsWorld::NearestAmong(const std::vector<Collider*>& among,
                                                     const glm::vec3& origin, const glm::vec3& unit,
                                                     float reach, bool hitTriggers) {
    std::optional<RaycastHit> best;
    // Each hit shortens the reach for the tests after it, so the last one stored is the nearest.
    // With surfaces at 8, 12 and 5, the 12 lies beyond the limit of 8, and then 5 replaces 8.
    float bestDistance = reach;
    for (Collider* collider : among) {
        if (!Hittable(collider, hitTriggers)) {
            continue;
        }
        if (auto hit = collider->shape.Raycast(origin, unit, bestDistance)) {
            bestDistance = hit->distance;
            best = RaycastHit{collider, origin + unit * hit->distance, hit->normal, hit->distance};
        }
    }
    NoteRay(origin, best ? best->point : origin + unit * reach, best.has_value());
    return best;
}

void PhysicsWorld::GatherInBox(const glm::vec3& low, const glm::vec3& high, uint32_t layerMask,
                               std::vector<Collider*>& found) {
    found.clear();
    if (colliders.empty()) {
        return;
    }
    // Gives a rough answer from fattened boxes, so the caller still has to test presence and the
    // exact shape.
    BoxCandidates collect(found, layerMask);
    broadphase->aabbTest(BulletMath::ToBullet(low), BulletMath::ToBullet(high), collect);
    SortById(found);
}

void PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask, bool hitTriggers,
                                 std::vector<Collider*>& results) {
    results.clear();
    // Turns away NaN as well as negative radii; zero is let through.
    if (!(radius >= 0)) {
        return;
    }
    // The box around the sphere picks the candidates. A collider near one of its corners can be
    // gathered here and still fail the exact test below.
    GatherInBox(centre - glm::vec3(radius), centre + glm::vec3(radius), layerMask, candidates);
    // At most one growth, and none once the caller's list has held a crowd this size.
    results.reserve(candidates.size());
    for (Collider* collider : candidates) {
        if ((collider->trigger && !hitTriggers) || !Present(collider)) {
            continue;
        }
        if (collider->shape.OverlapsSphere(centre, radius)) {
            results.push_back(collider);
        }
    }
}

// Query candidates in the order the colliders were made, so what a query finds first (and which of
// two hits at one distance wins) never hangs on how the broadphase tree happens to be laid out.
void PhysicsWorld::SortById(std::vector<Collider*>& found) {
    // std::sort does not keep equal elements in order, so a repeatable result rests on the ids
    // being unique.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) { return a->id < b->id; });
}

bool PhysicsWorld::Exists() {
    // Reads a plain flag, so asking does not build the world as Instance() would.
    return worldAlive;
}

}  // namespace Engine
