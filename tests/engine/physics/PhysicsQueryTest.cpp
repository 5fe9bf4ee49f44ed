/*
 * Checks raycasts, bundled rays, sphere overlaps, bounds, layer rules and mesh validation against
 * colliders placed at known spots. The fixture's helpers create capsules and boxes whose surfaces
 * can be worked out by hand, so distances can be compared with exact numbers. Moved colliders are
 * seen by queries after a fixed step or a call to SyncTransforms, so tests do one or the other
 * after moving something.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayBundle.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestFixture.h"

using namespace Engine;

namespace {

class PhysicsQueryTest : public PhysicsTest {
protected:
    // A unit-style capsule: radius 0.5, height 2, centred one unit above its object.
    CapsuleCollider& Enemy(const std::string& name, const glm::vec3& position) {
        auto& capsule = Spawn<CapsuleCollider>(name, position, Layers::Enemy);
        // With the centre raised by 1, the capsule stands on its object's position and spans y
        // from 0 to 2.
        capsule.SetCenter({0, 1, 0});
        return capsule;
    }
    // Centred on its position, so its sides lie 0.75 away in x and z.
    BoxCollider& Wall(const glm::vec3& position) {
        auto& box = Spawn<BoxCollider>("Wall", position, Layers::Wall);
        box.SetSize({1.5f, 2, 1.5f});
        return box;
    }
};

TEST_F(PhysicsQueryTest, CapsuleHeightIncludesTheCapsAndRaysFindItWhereItIs) {
    auto& capsule = Enemy("Enemy", {0, 0, 0});
    struct Case {
        float height;
        bool hit;
    };
    // 0.05 and 1.95 pass through the rounded ends and 2.05 goes over the top. If the height left
    // out the caps, the capsule would reach 2.5 and the last ray would hit.
    for (Case c : {Case{0.5f, true}, Case{0.05f, true}, Case{1.95f, true}, Case{2.05f, false}}) {
        auto hit = Physics::Raycast({-5, c.height, 0}, {1, 0, 0}, 10);
        ASSERT_EQ(hit.has_value(), c.hit) << "height " << c.height;
        if (hit) {
            EXPECT_EQ(hit->collider, &capsule);
        }
    }
    // The direction has length 2, yet the distance must come back in world units: 5 to the axis
    // less the radius of 0.5 is 4.5.
    auto hit = Physics::Raycast({-5, 0.5f, 0}, {2, 0, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, -0.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    // The surface is 4.5 away, so a ray of 4.4 stops just short.
    EXPECT_FALSE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, 4.4f)) << "max distance";

    // The collider follows its object from the next fixed step on.
    capsule.transform().SetPosition({0, 0, 10});
    // Two frames of 1/60 s last longer than one fixed step of 0.02 s, so at least one step has
    // run.
    RunFrames(2);
    EXPECT_FALSE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, 10));
    EXPECT_TRUE(Physics::Raycast({-5, 1, 10}, {1, 0, 0}, 10));
}

TEST_F(PhysicsQueryTest, WallsHideEnemiesUnlessTheirLayerIsMaskedOut) {
    Wall({3, 1, 0});
    auto& enemy = Enemy("Enemy", {6, 0, 0});
    const uint32_t enemyAndWall = LayerMask::GetMask({"Enemy", "Wall"});
    auto blocked = Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, 20, enemyAndWall);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->gameObject().layer, Layers::Wall);
    // The wall's centre is at x = 3 and its near side 0.75 before that.
    EXPECT_NEAR(blocked->distance, 2.25f, 1e-4f);

    auto through = Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, 20, LayerMask::GetMask({"Enemy"}));
    ASSERT_TRUE(through);
    EXPECT_EQ(through->collider, &enemy);
    // Both objects are in the ray's way, but neither is on the one layer asked for.
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, 20, LayerMask::GetMask({"Tower"})));
}

TEST_F(PhysicsQueryTest, FirstHitIsTheNearestWhateverTheOrderOfCreation) {
    // Created farthest first, so returning the first collider made would give the wrong one.
    auto& far = Enemy("Far", {9, 0, 0});
    auto& near = Enemy("Near", {3, 0, 0});
    auto& middle = Spawn<SphereCollider>("Middle", {6, 0.5f, 0}, Layers::Enemy);
    auto hit = Physics::Raycast({0, 0.5f, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    // Disabling a collider, or deactivating its object as done below, must count for the very next
    // query, with no frame in between.
    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0})->collider, &middle);
    middle.gameObject().SetActive(false);
    EXPECT_EQ(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0})->collider, &far);
    // From the far side the order reverses.
    near.SetEnabled(true);
    EXPECT_EQ(Physics::Raycast({20, 0.5f, 0}, {-1, 0, 0})->collider, &far);
}

TEST_F(PhysicsQueryTest, TriggersCountOnlyWhenAsked) {
    auto& sensor = Spawn<SphereCollider>("Sensor", {3, 0.5f, 0});
    sensor.SetIsTrigger(true);
    auto& enemy = Enemy("Enemy", {6, 0, 0});
    // Without an argument for triggers, a raycast does report them.
    EXPECT_EQ(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0})->collider, &sensor);
    EXPECT_EQ(
        Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, 20, Physics::AllLayers, QueryTriggerInteraction::Ignore)
            ->collider,
        &enemy);
}

// One setup for the bundle test: how many enemies to scatter and whether rays should see triggers.
struct BundleCase {
    const char* name;
    int crowd;
    QueryTriggerInteraction triggers;
};

class RayBundleTest : public PhysicsQueryTest, public ::testing::WithParamInterface<BundleCase> {};

// A bundle's rays find what single rays find, ray by ray: the same collider at the same distance,
// whether a ray stays in the gathered box or reaches out of it, over a few colliders or a crowd.
TEST_P(RayBundleTest, EachRayFindsWhatASingleRayFinds) {
    const BundleCase& c = GetParam();
    // Seeded, so that each run scatters the same crowd.
    SeededRandom random(3);
    const auto around = [&](float spread) {
        return glm::vec3((random.NextDouble() - 0.5) * spread, 0, (random.NextDouble() - 0.5) * spread);
    };
    for (int i = 0; i < c.crowd; ++i) {
        // Every third enemy is a trigger, which gives the case that ignores triggers something to
        // pass through.
        Enemy("Enemy", around(12)).SetIsTrigger(i % 3 == 0);
    }
    for (int i = 0; i < 4; ++i) {
        Wall(around(10) + glm::vec3(0, 1, 0));
    }
    const uint32_t mask = LayerMask::Bit(Layers::Enemy) | LayerMask::Bit(Layers::Wall);
    // At height 0.5 the rays cross the bodies of enemies and walls alike, since both span y from 0
    // to 2.
    const glm::vec3 centre(0, 0.5f, 0);
    const float reach = 4.0f;
    RayBundle bundle;
    // The box reaches 5 units out from the centre and is only a thin slice in height. A normal ray
    // starts 0.75 out and travels 4, ending at 4.75 and so inside; a long one travels 12 and ends
    // at 12.75, well outside.
    bundle.Gather(centre - glm::vec3(reach + 1, 0.1f, reach + 1),
                  centre + glm::vec3(reach + 1, 0.1f, reach + 1), mask, c.triggers);
    int hits = 0;
    for (int k = 0; k < 24; ++k) {
        // 24 rays at 15 degree steps go once round; the 7 degree offset keeps them off the axes.
        const float angle = glm::radians(15.0f * static_cast<float>(k) + 7.0f);
        const glm::vec3 direction(std::cos(angle), 0, std::sin(angle));
        // Every fourth ray reaches beyond the box.
        const float distance = k % 4 == 0 ? 3 * reach : reach;
        const auto single =
            Physics::Raycast(centre + 0.75f * direction, direction, distance, mask, c.triggers);
        const auto bundled = bundle.Raycast(centre + 0.75f * direction, direction, distance);
        ASSERT_EQ(bundled.has_value(), single.has_value()) << "ray " << k;
        if (single) {
            ++hits;
            EXPECT_EQ(bundled->collider, single->collider) << "ray " << k;
            // Compared exactly and not within a tolerance: a bundled ray must give the very same
            // float as a single one.
            EXPECT_EQ(bundled->distance, single->distance) << "ray " << k;
        }
    }
    // Keeps the test from passing merely because both kinds of ray found nothing.
    EXPECT_GT(hits, 3);
}

INSTANTIATE_TEST_SUITE_P(Crowds, RayBundleTest,
                         ::testing::Values(BundleCase{"Few", 24, QueryTriggerInteraction::Collide},
                                           BundleCase{"FewSolidOnly", 24, QueryTriggerInteraction::Ignore},
                                           BundleCase{"Crowd", 400, QueryTriggerInteraction::Collide}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueryTest, OverlapSphereFiltersByLayerAndTestsShapesExactly) {
    auto& enemy = Enemy("Enemy", {0, 0, 0});
    auto& wall = Wall({2, 1, 0});
    // Its bounds reach the query sphere, its body does not.
    auto& tilted = Spawn<BoxCollider>("Tilted", {0, 1, -2.2f}, Layers::Enemy);
    // Turned by 45 degrees, the box fills its world bounds like a diamond and leaves their corners
    // empty.
    tilted.transform().SetEulerAngles({0, 45, 0});
    // Makes the turn known to physics at once, without running a frame.
    Physics::SyncTransforms();
    // The sphere spans x from 0.4 to 1.4. The enemy's surface is at 0.5 and the wall's side at
    // 1.25, so it touches both.
    auto all = Physics::OverlapSphere({0.9f, 1, 0}, 0.5f);
    EXPECT_EQ(all.size(), 2u);
    auto enemies = Physics::OverlapSphere({0.9f, 1, 0}, 0.5f, LayerMask::GetMask({"Enemy"}));
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0], &enemy);
    auto walls = Physics::OverlapSphere({0.9f, 1, 0}, 0.5f, LayerMask::GetMask({"Wall"}));
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0], &wall);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, -1.2f}, 0.2f, LayerMask::GetMask({"Ground"})).empty());
    // Sits at a corner of the tilted box's bounds, where a test on bounds alone would report it.
    for (Collider* found : Physics::OverlapSphere({0.75f, 1, -1.45f}, 0.1f)) {
        EXPECT_NE(found, &tilted);
    }
    // Only the tilted box is near this point. Finding it proves that it is in the world, so its
    // absence above comes from its shape.
    EXPECT_FALSE(Physics::OverlapSphere({0, 1, -1.6f}, 0.1f).empty());
}

// Whatever the broadphase made of their boxes as they came and moved, hits come in the order the
// colliders were made, so whoever acts on them in turn does the same in every run and build.
TEST_F(PhysicsQueryTest, OverlapSphereListsCollidersInTheOrderTheyWereMade) {
    std::vector<Collider*> made;
    for (int i = 0; i < 12; ++i) {
        // 7 and 12 share no factor, so the twelve places are all different but visited out of
        // order: x = -6, 1, -4, 3 and so on.
        made.push_back(&Enemy("Enemy" + std::to_string(i), {static_cast<float>((i * 7) % 12) - 6.0f, 0, 0}));
    }
    Physics::SyncTransforms();
    for (int i = 0; i < 12; ++i) {
        // Moves them one at a time into reversed order, the first made ending up at x = 0.55 and
        // the last at 0. Syncing after each move makes the broadphase handle them separately.
        made[static_cast<size_t>(i)]->transform().SetPosition({0.05f * static_cast<float>(11 - i), 0, 0.1f});
        Physics::SyncTransforms();
    }
    // Compares the whole list, so a missing, repeated or swapped collider fails.
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.0f), made);
}

TEST_F(PhysicsQueryTest, ClosestPointOnBoundsClampsToTheWorldBox) {
    auto& enemy = Enemy("Enemy", {4, 0, 0});
    // The world box spans x from 3.5 to 4.5 and y from 0 to 2. Only x lies outside, so it is moved
    // to 3.5 and y stays at 1.
    glm::vec3 point = enemy.ClosestPointOnBounds({0, 1, 0});
    EXPECT_NEAR(point.x, 3.5f, 1e-5f);
    EXPECT_NEAR(point.y, 1.0f, 1e-5f);
    // Here y is brought down from 5 to the top at 2, while z = 0.2 is already inside and stays.
    point = enemy.ClosestPointOnBounds({4, 5, 0.2f});
    EXPECT_NEAR(point.y, 2.0f, 1e-5f);
    EXPECT_NEAR(point.z, 0.2f, 1e-5f);
}

TEST_F(PhysicsQueryTest, LayerCollisionMatrixIsSymmetric) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Enemy, Layers::Wall));
    // Set with the layers in one order and read in the other; the pair of Enemy with itself must
    // stay as it was.
    Physics::IgnoreLayerCollision(Layers::Wall, Layers::Enemy);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(Layers::Enemy, Layers::Wall));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Enemy, Layers::Enemy));
    // Switches the pair back on, again with the arguments swapped.
    Physics::IgnoreLayerCollision(Layers::Enemy, Layers::Wall, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(Layers::Wall, Layers::Enemy));
}

TEST_F(PhysicsQueryTest, DegenerateMeshIsLoggedAndStaysOutOfTheWorld) {
    auto& mesh = Spawn<MeshCollider>("Fan", {0, 0, 0});
    // The first triangle has its three points on one line, so it has no area. The second refers to
    // vertex 7 of only three. Neither can be used, which leaves the mesh empty.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 2, 0, 1, 7});
    EXPECT_FALSE(mesh.isInWorld());
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("no usable triangles"), std::string::npos);
    RunFrames(2);
    EXPECT_FALSE(Physics::Raycast({0.5f, 1, 0}, {0, -1, 0}));

    // The same component accepts a proper triangle afterwards and joins the world without a frame.
    // The ray at (0.2, 0.2) falls inside it, as 0.2 + 0.2 is less than 1.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    EXPECT_TRUE(mesh.isInWorld());
    EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, {0, -1, 0}));
}

}  // namespace
