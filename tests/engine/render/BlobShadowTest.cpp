#include <gtest/gtest.h>

#include <memory>

#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::BlobShadow;

class BlobShadowTest : public HeadlessTest {};

// A box one unit wide, and a vertex far off that no triangle uses, as a baked figure keeps to widen
// its bounds to every pose.
std::shared_ptr<Engine::Mesh> BoxWithStrayVertex() {
    auto mesh = Engine::Primitives::Build(Engine::PrimitiveKind::Box);
    mesh->positions.push_back({9.0f, 0.0f, 9.0f});
    return mesh;
}

TEST_F(BlobShadowTest, FitsTheFootprintOfTheTrianglesAndFollowsItsObject) {
    auto& object = Engine::GameObject::Create("Figure");
    object.transform().SetPosition({3.0f, 0.5f, -2.0f});
    object.transform().SetLocalScale(glm::vec3(2.0f));
    auto& filter = object.AddComponent<Engine::MeshFilter>();
    filter.mesh = BoxWithStrayVertex();
    auto& blob = object.AddComponent<BlobShadow>();

    BlobShadow::Footprint print = blob.footprint();
    EXPECT_FLOAT_EQ(print.radius,
                    1.0f);  // half the box, doubled by the scale; the stray vertex is not counted
    EXPECT_NEAR(print.centre.x, 3.0f, 1e-5f);
    EXPECT_NEAR(print.centre.y, 0.5f + blob.lift, 1e-5f);
    EXPECT_NEAR(print.centre.z, -2.0f, 1e-5f);

    // A set radius wins over the fit; a mesh changed later is fitted again.
    blob.radius = 0.25f;
    EXPECT_FLOAT_EQ(blob.footprint().radius, 0.5f);
    blob.radius = 0.0f;
    auto wide = Engine::Primitives::Build(Engine::PrimitiveKind::Box);
    for (auto& p : wide->positions) {
        p.x *= 3.0f;
    }
    filter.mesh = wide;
    EXPECT_FLOAT_EQ(blob.footprint().radius, 3.0f);

    object.transform().SetPosition({-1.0f, 0.0f, 4.0f});
    EXPECT_NEAR(blob.footprint().centre.x, -1.0f, 1e-5f);

    // Without a mesh there is nothing to fit: no blob.
    auto& bare = Engine::GameObject::Create("Bare").AddComponent<BlobShadow>();
    EXPECT_FLOAT_EQ(bare.footprint().radius, 0.0f);
    // Only enabled blobs are drawn.
    EXPECT_EQ(BlobShadow::enabledShadows().size(), 2u);
    blob.SetEnabled(false);
    EXPECT_EQ(BlobShadow::enabledShadows().size(), 1u);
}

}  // namespace
