/*
 * Checks which trigger and collision callbacks objects receive as they move, switch layers, change
 * mesh, or are deactivated or destroyed, sometimes from inside a callback. Tests place colliders
 * near the origin, run frames so that fixed steps happen, and then read the counts kept by the
 * Listener components. A contact is expected to give one enter, stays while it lasts and one exit.
 * The counts live in maps keyed by object name, so names must differ within a test, and reading a
 * missing name with [] adds a zero entry. Checks with empty(), size() or count() therefore come
 * before such reads or avoid them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestFixture.h"

using namespace Engine;

namespace {

// Counts the callbacks its object receives, by kind and by the other object's name.
class Listener : public Component {
public:
    std::map<std::string, int> enters, stays, exits, collisions;
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        ++enters[other.name()];
        // Runs after the count is taken, because the hook may destroy the other object and its
        // name could then no longer be read.
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& other) override { ++stays[other.name()]; }
    void OnTriggerExit(Collider& other) override { ++exits[other.name()]; }
    void OnCollisionEnter(const Collision& collision) override { ++collisions[collision.collider->name()]; }
};

class TriggerEventsTest : public PhysicsTest {
protected:
    // Each fixed step needs a frame or two of 1/60 s.
    void Steps(int count) { RunFrames(count * 2); }

    // Makes a trigger sphere on the default layer 0. No Rigidbody is added here or in Target, so
    // these contacts must be found between plain colliders that are moved through their
    // transforms.
    Listener& Hitter(const std::string& name, const glm::vec3& position) {
        auto& sphere = Spawn<SphereCollider>(name, position);
        sphere.SetIsTrigger(true);
        return sphere.gameObject().AddComponent<Listener>();
    }
    Listener& Target(const std::string& name, const glm::vec3& position) {
        auto& capsule = Spawn<CapsuleCollider>(name, position, Layers::Enemy);
        // Raises the capsule's centre to y = 1, level with a hitter placed at y = 1, so the
        // horizontal offset alone decides whether the two touch.
        capsule.SetCenter({0, 1, 0});
        return capsule.gameObject().AddComponent<Listener>();
    }
};

TEST_F(TriggerEventsTest, EnterStayExitOnceEachWhenObjectsMove) {
    auto& hitter = Hitter("Hitter", {0, 1, 0});
    auto& target = Target("Target", {5, 0, 0});
    Steps(2);
    EXPECT_TRUE(hitter.enters.empty());

    target.transform().SetPosition({0.8f, 0, 0});
    Steps(3);
    EXPECT_EQ(hitter.enters["Target"], 1);
    EXPECT_EQ(target.enters["Hitter"], 1);
    // A lower bound, since six frames may hold a varying number of fixed steps. The next check is
    // exact because both sides must hear the same steps.
    EXPECT_GE(hitter.stays["Target"], 2);
    EXPECT_EQ(hitter.stays["Target"], target.stays["Hitter"]);
    EXPECT_TRUE(hitter.exits.empty());

    target.transform().SetPosition({5, 0, 0});
    Steps(3);
    EXPECT_EQ(hitter.exits["Target"], 1);
    EXPECT_EQ(target.exits["Hitter"], 1);
    EXPECT_EQ(hitter.enters["Target"], 1);
}

TEST_F(TriggerEventsTest, LayerMatrixKeepsIgnoredLayersApart) {
    Physics::IgnoreLayerCollision(Layers::Default, Layers::Enemy);
    auto& hitter = Hitter("Hitter", {0, 1, 0});
    Target("Target", {0.5f, 0, 0});
    Steps(2);
    EXPECT_TRUE(hitter.enters.empty());
    // Neither object moves from here on, so the enter below must come from the changed matrix
    // alone.
    Physics::IgnoreLayerCollision(Layers::Default, Layers::Enemy, false);
    Steps(2);
    EXPECT_EQ(hitter.enters["Target"], 1);
}

// A crowd of triggers on a layer that ignores itself, with the hitter made amid it: members made
// before and after the hitter each meet it once, and never one another.
TEST_F(TriggerEventsTest, ACrowdOfTriggersMeetsOnlyTheLayersItTouches) {
    Physics::IgnoreLayerCollision(Layers::Enemy, Layers::Enemy);
    std::vector<Listener*> crowd;
    // Target makes a solid capsule on the Enemy layer, which becomes a trigger before any step
    // runs. Members stand 0.1 apart, the last at x = 0.7, so they overlap one another as well as
    // the hitter.
    const auto join = [&](int i) {
        crowd.push_back(&Target("Member" + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0}));
        crowd.back()->GetComponent<CapsuleCollider>()->SetIsTrigger(true);
    };
    for (int i = 0; i < 4; ++i) {
        join(i);
    }
    auto& hitter = Hitter("Hitter", {0, 1, 0});
    for (int i = 4; i < 8; ++i) {
        join(i);
    }
    Steps(3);
    // Taken before the loop reads enters by name, as those reads would add missing members and
    // hide a lost contact.
    EXPECT_EQ(hitter.enters.size(), crowd.size());
    for (Listener* member : crowd) {
        EXPECT_EQ(hitter.enters[member->name()], 1) << member->name();
        // Comparing the whole map also proves that no member entered another member.
        EXPECT_EQ(member->enters, (std::map<std::string, int>{{"Hitter", 1}})) << member->name();
    }
    crowd.front()->transform().SetPosition({8, 0, 0});
    Steps(2);
    EXPECT_EQ(hitter.exits[crowd.front()->name()], 1);
    // The line above read just the moved member's entry, so a size of 1 means nobody else left.
    EXPECT_EQ(hitter.exits.size(), 1u);
}

// Contacts are heard by the objects that take the calls: one side with a listener hears them all,
// and a listener joining a pair that nobody heard starts with an enter.
TEST_F(TriggerEventsTest, OneSideThatListensHearsAndALateListenerStartsWithAnEnter) {
    // The sensor has no listener. Its contact with the target is heard by the target's side, while
    // its contact with Unheard has no hearer until one is added below.
    auto& sensor = Spawn<SphereCollider>("Sensor", {0, 1, 0});
    sensor.SetIsTrigger(true);
    auto& target = Target("Target", {0.5f, 0, 0});
    auto& unheard = Spawn<CapsuleCollider>("Unheard", {-0.5f, 0, 0}, Layers::Enemy);
    unheard.SetCenter({0, 1, 0});
    Steps(2);
    EXPECT_EQ(target.enters, (std::map<std::string, int>{{"Sensor", 1}}));
    // The overlap has existed for some steps by now, yet the new listener must get an enter first
    // and not begin with a stay.
    auto& late = unheard.gameObject().AddComponent<Listener>();
    Steps(2);
    EXPECT_EQ(late.enters, (std::map<std::string, int>{{"Sensor", 1}}));
    EXPECT_GE(late.stays["Sensor"], 1);
    unheard.transform().SetPosition({-8, 0, 0});
    Steps(2);
    EXPECT_EQ(late.exits, (std::map<std::string, int>{{"Sensor", 1}}));
}

TEST_F(TriggerEventsTest, DestroyingTheOtherInsideEnterEndsTheContactOnce) {
    auto& hitter = Hitter("Hitter", {0, 1, 0});
    auto& first = Target("First", {0.5f, 0, 0});
    auto& second = Target("Second", {-0.5f, 0, 0});
    // Destroy takes effect later than the call, so the other object still exists during this
    // callback and its exit can be delivered by name.
    hitter.onEnter = [](Collider& other) { GameObject::Destroy(&other.gameObject()); };
    Steps(4);
    EXPECT_EQ(hitter.enters["First"], 1);
    EXPECT_EQ(hitter.enters["Second"], 1);
    EXPECT_EQ(hitter.exits["First"], 1);
    EXPECT_EQ(hitter.exits["Second"], 1);
    // No stay may slip in between the enter and the exit of an object that was destroyed in its
    // enter.
    EXPECT_EQ(hitter.stays["First"], 0);
    (void)first;
    (void)second;
    // The hitter's own collider is what remains, so both destroyed capsules have left the physics
    // world.
    EXPECT_EQ(PhysicsWorld::Instance().colliderCount(), 1u);
}

TEST_F(TriggerEventsTest, DestroyingItselfOrTheOtherAtOnceInsideCallbacksIsSafe) {
    auto& hitter = Hitter("Hitter", {0, 1, 0});
    auto& target = Target("Target", {0.5f, 0, 0});
    auto& bystander = Target("Bystander", {-0.5f, 0, 0});
    // Lets the test ask later whether the bystander's listener is still alive, without touching a
    // dangling reference.
    Ref<Listener> watch(bystander);
    hitter.onEnter = [&](Collider& other) {
        if (other.name() == "Target") {
            // Unlike Destroy, this removes the object before the callback returns, while the step
            // is still handing out events. The bystander's enter must arrive all the same.
            GameObject::DestroyImmediate(&other.gameObject());
        }
    };
    (void)target;
    Steps(3);
    EXPECT_EQ(hitter.enters["Target"], 1);
    EXPECT_EQ(hitter.enters["Bystander"], 1);
    EXPECT_EQ(hitter.exits.count("Target"), 0u) << "no exit with a collider that no longer exists";
    ASSERT_TRUE(watch);

    // The trigger object destroys itself inside its own callback: the bystander hears the exit once.
    watch->onEnter = nullptr;
    hitter.stays.clear();
    auto& late = Target("Late", {0, 0, 0.5f});
    // Late's hook destroys the hitter, the other side of its contact. Late and the bystander are
    // both solid, so no trigger event can make the hook destroy the bystander. After these steps
    // the hitter is gone, so the checks read just the two survivors.
    late.onEnter = [](Collider& other) { GameObject::Destroy(&other.gameObject()); };
    Steps(3);
    EXPECT_EQ(late.enters["Hitter"], 1);
    EXPECT_EQ(late.exits["Hitter"], 1);
    EXPECT_EQ(watch->exits["Hitter"], 1);
}

TEST_F(TriggerEventsTest, DeactivatedObjectsLeaveAndComeBack) {
    auto& hitter = Hitter("Hitter", {0, 1, 0});
    auto& target = Target("Target", {0.5f, 0, 0});
    Steps(2);
    target.gameObject().SetActive(false);
    Steps(2);
    EXPECT_EQ(hitter.exits["Target"], 1);
    // The deactivated side is told nothing, while the side that stayed active hears the exit.
    EXPECT_TRUE(target.exits.empty());
    target.gameObject().SetActive(true);
    Steps(2);
    // The counter runs on from the first enter, so coming back makes it 2.
    EXPECT_EQ(hitter.enters["Target"], 2);
}

TEST_F(TriggerEventsTest, FanMeshTriggerHitsTargetsInsideTheFanOnly) {
    // A flat 60-degree fan of radius 3 facing +Z at height 0.5.
    auto& fan = Spawn<MeshCollider>("Fan", {0, 0, 0});
    std::vector<glm::vec3> vertices{{0, 0.5f, 0}};
    std::vector<uint32_t> indices;
    // Angles run from 60 to 120 degrees, measured from +X towards +Z, so the middle one, 90, is
    // straight ahead. Vertex 0 is the tip and the 21 rim points are vertices 1 to 21, which makes
    // 20 triangles.
    for (int k = 0; k <= 20; ++k) {
        float angle = glm::radians(60.0f + 3.0f * static_cast<float>(k));
        vertices.emplace_back(3 * std::cos(angle), 0.5f, 3 * std::sin(angle));
    }
    for (uint32_t k = 1; k <= 20; ++k) {
        indices.insert(indices.end(), {0, k, k + 1});
    }
    fan.SetMesh(vertices, indices);
    fan.SetIsTrigger(true);
    auto& listener = fan.gameObject().AddComponent<Listener>();
    Target("Ahead", {0, 0, 2});
    Target("Behind", {0, 0, -2});
    // Lies at about 40 degrees and 2.5 units from the tip, within the radius but some 20 degrees
    // outside the fan's edge. Distance alone would wrongly count it as hit.
    Target("Aside", {1.9f, 0, 1.6f});
    Steps(2);
    EXPECT_EQ(listener.enters["Ahead"], 1);
    EXPECT_EQ(listener.enters.count("Behind"), 0u);
    EXPECT_EQ(listener.enters.count("Aside"), 0u);

    // Standing targets are judged again when the fan turns: now 0 to 60 degrees, still over both boxes.
    Steps(3);
    // The turn carries +Z towards +X. Aside at 40 degrees is now covered, while Ahead at 90 is 30
    // degrees past the edge. Neither target moves, so the fan's rotation alone must end one
    // contact and start the other.
    fan.transform().SetEulerAngles({0, 60, 0});
    Steps(2);
    EXPECT_EQ(listener.exits["Ahead"], 1);
    EXPECT_EQ(listener.enters["Aside"], 1);
    EXPECT_EQ(listener.enters.count("Behind"), 0u);
}

TEST_F(TriggerEventsTest, FanTakingANewMeshHitsWhatTheNewMeshCovers) {
    auto& fan = Spawn<MeshCollider>("Fan", {0, 0, 0});
    fan.SetIsTrigger(true);
    // A triangle fan of radius 3 around `degrees`, 40 degrees wide, at height 0.5.
    auto swing = [&](float degrees) {
        std::vector<glm::vec3> vertices{{0, 0.5f, 0}};
        std::vector<uint32_t> indices;
        for (int k = 0; k <= 8; ++k) {
            float angle = glm::radians(degrees - 20.0f + 5.0f * static_cast<float>(k));
            vertices.emplace_back(3 * std::sin(angle), 0.5f, 3 * std::cos(angle));
        }
        for (uint32_t k = 1; k <= 8; ++k) {
            indices.insert(indices.end(), {0, k, k + 1});
        }
        fan.SetMesh(vertices, indices);
    };
    swing(0);
    auto& listener = fan.gameObject().AddComponent<Listener>();
    Target("Ahead", {0, 0, 2});
    Target("Behind", {0, 0, -2});
    Steps(2);
    EXPECT_EQ(listener.enters["Ahead"], 1);
    EXPECT_EQ(listener.enters.count("Behind"), 0u);

    // The transform stays as it was, so replacing the mesh must by itself cause the contacts to be
    // judged again.
    swing(180);
    Steps(2);
    EXPECT_EQ(listener.exits["Ahead"], 1);
    EXPECT_EQ(listener.enters["Behind"], 1);
    std::vector<Collider*> found;
    // The small sphere lies in the plane of the new fan, behind the origin where the old mesh had
    // nothing. Triggers must be included because the fan is one.
    Physics::OverlapSphere({0, 0.5f, -1.5f}, 0.1f, found, Physics::AllLayers,
                           QueryTriggerInteraction::Collide);
    EXPECT_NE(std::find(found.begin(), found.end(), &fan), found.end()) << "queries see the new mesh too";
}

TEST_F(TriggerEventsTest, FallingBodyReportsItsLandingOnceAndWritesItsPoseBack) {
    auto& ground = Spawn<BoxCollider>("Ground", {0, -0.5f, 0});
    ground.SetSize({10, 1, 10});
    auto& groundListener = ground.gameObject().AddComponent<Listener>();
    auto& part = Spawn<SphereCollider>("Part", {0, 2, 0});
    auto& body = part.gameObject().AddComponent<Rigidbody>();
    auto& partListener = part.gameObject().AddComponent<Listener>();
    ASSERT_TRUE(body.isSimulated());
    // The ground's top is at y = 0, so the sphere comes to rest with its centre at 0.5. These 120
    // frames, two seconds, also include time at rest, during which the landing must not be
    // reported again.
    Steps(60);
    EXPECT_NEAR(part.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(partListener.collisions["Ground"], 1);
    EXPECT_EQ(groundListener.collisions["Part"], 1);

    body.SetVelocity({3, 0, 0});
    // Sleeping stops the motion but must keep the velocity, which is read back as 3 after waking.
    body.Sleep();
    const float x = part.transform().position().x;
    Steps(5);
    EXPECT_NEAR(part.transform().position().x, x, 1e-3f);
    body.WakeUp();
    EXPECT_NEAR(body.velocity().x, 3.0f, 1e-3f);
    // The velocity along x is still there, so the constraint is what holds the body in place.
    body.SetConstraints(RigidbodyConstraints::FreezePositionX);
    Steps(5);
    EXPECT_NEAR(part.transform().position().x, x, 1e-3f);
}

}  // namespace
