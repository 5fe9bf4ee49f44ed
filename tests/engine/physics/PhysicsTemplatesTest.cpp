/*
 * Builds one object tree from a JSON template and checks it from two sides. First the component
 * getters must return the values given in the JSON, then raycasts must hit the colliders where the
 * parent and child transforms together put them. The log captured by the fixture must be empty at
 * the end, so a template the engine complains about fails the test even when its values fit.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Templates.h"
#include "tests/engine/physics/PhysicsTestFixture.h"

using namespace Engine;

namespace {

using PhysicsTemplatesTest = PhysicsTest;

TEST_F(PhysicsTemplatesTest, TemplateCollidersReadTheirFieldsAndAreHitWhereTheTemplatePutsThem) {
    const auto tree = nlohmann::ordered_json::parse(R"({
        "name": "Tower", "transform": {"position": [10, 0, 0]},
        "components": [
            {"type": "CapsuleCollider", "isTrigger": true, "center": [0, 1, 0], "radius": 0.4,
             "height": 3, "direction": 1},
            {"type": "Rigidbody", "isKinematic": true, "mass": 2.5, "useGravity": false, "constraints": 112},
            {"type": "NavMeshAgent", "speed": 2, "radius": 0.35, "angularSpeed": 90}
        ],
        "children": [
            {"name": "Wall", "layer": "Wall", "transform": {"position": [0, 0, 2]},
             "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 1]}]},
            {"name": "Fan", "components": [{"type": "MeshCollider", "isTrigger": true,
              "vertices": [0, 0.5, 0, 3, 0.5, 0, 0, 0.5, 3], "triangles": [0, 1, 2]}]}
        ]})");
    GameObject& tower = Templates::InstantiateJson(tree, nullptr, "test");
    auto* capsule = tower.GetComponent<CapsuleCollider>();
    auto* body = tower.GetComponent<Rigidbody>();
    auto* agent = tower.GetComponent<NavMeshAgent>();
    auto* wall = tower.transform().Find("Wall")->gameObject().GetComponent<BoxCollider>();
    auto* fan = tower.transform().Find("Fan")->gameObject().GetComponent<MeshCollider>();
    // An assert, not an expect: the checks below dereference these pointers and must not run if a
    // lookup gave null.
    ASSERT_TRUE(capsule && body && agent && wall && fan);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_FLOAT_EQ(capsule->height(), 3);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_FLOAT_EQ(agent->speed(), 2);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 90);
    EXPECT_EQ(fan->triangleCount(), 1u);

    // Along +Z from below the tower: the trigger capsule is passed through, the wall's face at z = 1.5 is
    // hit.
    auto hit = Physics::Raycast({10, 1.5f, -5}, {0, 0, 1}, 20, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    // The wall's centre at z = 2 minus half its depth of 1 gives 1.5, and the ray starts 5 units
    // before the origin.
    EXPECT_NEAR(hit->distance, 6.5f, 1e-4f);
    // Above the wall's 2 units the capsule's top is all there is, and only when triggers count.
    EXPECT_FALSE(Physics::Raycast({10, 2.3f, -5}, {0, 0, 1}, 20, Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore));
    // The capsule is 3 high around y = 1, so it reaches 2.5. At 2.3 its rounded cap is still about
    // 0.35 wide to either side of the axis, enough for the ray to meet it.
    auto top = Physics::Raycast({10, 2.3f, -5}, {0, 0, 1}, 20, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Collide);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider, capsule);
    // The ray falls 0.5 in x and z from the tower, inside the fan's triangle. It passes 0.71 from
    // the capsule's axis, beyond the radius of 0.4, and stays clear of the wall.
    EXPECT_TRUE(Physics::Raycast({10.5f, 3, 0.5f}, {0, -1, 0}, 5, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide))
        << "the fan from its template mesh";
    // gtest evaluates the streamed part on failure alone, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
