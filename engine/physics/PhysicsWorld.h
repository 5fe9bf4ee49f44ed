#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DebugLine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PairTable.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"

class btBroadphaseProxy;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;

namespace Engine {

class Collider;
class ColliderBroadphase;
class Rigidbody;

// The Bullet world behind the physics components. Bullet only sees pairs that need its contact solver
// (a dynamic body against a solid); trigger pairs are looked up here around each trigger, on the
// layers it meets, and tested exactly; queries run the broadphase first and exact shape tests on its
// candidates.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    // False once the world has been torn down at exit.
    static bool Exists();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A fresh Bullet world holding the colliders that are enabled now; contact state is forgotten.
    void Reset();

    // Reads every collider's pose from its transform.
    void SyncTransforms();
    // Syncs, advances the bodies by `seconds` and sends the trigger and collision callbacks.
    void Step(float seconds);
    // Sends trigger exits for colliders that left since the last step while both sides still exist
    // (run before destroyed objects are freed).
    void DeliverDepartures();

    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t layerMask, bool hitTriggers);
    void OverlapSphere(const glm::vec3& centre, float radius, uint32_t layerMask, bool hitTriggers,
                       std::vector<Collider*>& results);
    // Colliders on the mask whose broadphase boxes touch the box, in collider order: every collider a
    // ray inside that box can hit.
    void GatherInBox(const glm::vec3& low, const glm::vec3& high, uint32_t layerMask,
                     std::vector<Collider*>& found);

    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    size_t colliderCount() const { return colliders.size(); }
    const std::vector<Collider*>& allColliders() const { return colliders; }

    struct DebugRay {
        glm::vec3 from{0.0f}, to{0.0f};
        bool hit = false;
    };
    const std::vector<DebugRay>& recentRays() const { return rays; }
    void ClearRecentRays() { rays.clear(); }

private:
    friend class Collider;
    friend class RayBundle;
    friend class Rigidbody;

    PhysicsWorld();
    void CreateBulletWorld();
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Refresh(Collider& collider);
    // A new world shape for a collider whose Bullet object stays as it is.
    void Reshape(Collider& collider);
    void UpdateProxy(Collider& collider, bool force);
    void WriteBackBodies();
    void FindTriggerPairs();
    void FindSolidPairs();
    // Colliders on the layers `seeker` meets whose broadphase boxes touch its own.
    void FindPartners(const btBroadphaseProxy& seeker, uint32_t layers, std::vector<Collider*>& found);
    void FindCollisions();
    void Deliver();
    bool Present(const Collider* collider) const;
    static void SortById(std::vector<Collider*>& found);
    // The exact tests of a ray with a unit direction against candidates in collider order.
    std::optional<RaycastHit> NearestAmong(const std::vector<Collider*>& among, const glm::vec3& origin,
                                           const glm::vec3& unit, float reach, bool hitTriggers);
    // Whether a query may hit the collider at all: in the world, and a trigger only when asked.
    bool Hittable(const Collider* collider, bool hitTriggers) const;
    // Kept for the debug view.
    void NoteRay(const glm::vec3& from, const glm::vec3& to, bool hit);

    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        Ref<Collider> receiver;
        Ref<Collider> other;
        Collision collision;
    };
    // The exact test of a trigger pair whose sides both stood still, kept while they do.
    struct StillPair {
        uint64_t key = 0;
        uint64_t version = 0;
        uint64_t step = 0;
        bool overlaps = false;
    };
    bool TriggerPairOverlaps(Collider& first, Collider& second);

    struct Contact {
        uint64_t key = 0;
        Ref<Collider> first, second;
        uint64_t step = 0;
        bool firstEntered = false, secondEntered = false;
    };

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<ColliderBroadphase> broadphase;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<Collider*> colliders;
    std::vector<Collider*> candidates;
    std::vector<Collider*> partners;
    // Colliders in the world per layer, and the layers that have any.
    std::array<int, 32> layerCounts{};
    uint32_t presentLayers = 0;
    // Per layer, when a collider on it last came, went or had its broadphase box moved; layers
    // with dynamic bodies, whose boxes Bullet moves, count as changed in every step.
    std::array<uint64_t, 32> layerChanged{};
    uint64_t changeClock = 0;
    std::array<int, 32> dynamicCounts{};
    uint32_t dynamicLayers = 0;
    void LayerChanged(int layer) { layerChanged[static_cast<size_t>(layer)] = ++changeClock; }
    // True while nothing on `layers` or the collider's own layer changed since its partners were found.
    bool PartnersKnown(const Collider& collider, uint32_t layers) const;
    struct SolidContact {
        uint64_t key = 0;
        uint64_t step = 0;
    };
    PairTable<Contact> triggerContacts;
    PairTable<SolidContact> solidContacts;
    PairTable<StillPair> stillPairs;
    uint64_t versionBeforeStep = 0;
    std::vector<Event> events;
    std::vector<DebugRay> rays;
    uint64_t stepCount = 0;
    uint32_t matrixVersion = 0;
};

}  // namespace Engine
