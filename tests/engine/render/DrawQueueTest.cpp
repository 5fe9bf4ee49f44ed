#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::DrawQueue;
using Engine::GameObject;
using Engine::PrimitiveKind;

// A camera at the origin looking down +Z, so depth is the z of a position.
class DrawQueueTest : public HeadlessTest {
protected:
    // The base class sets up first, so the scene is ready before the camera object is created in
    // it. The camera belongs to the scene; the fixture holds only a plain pointer.
    void SetUp() override {
        HeadlessTest::SetUp();
        camera = &GameObject::Create("Camera").AddComponent<Engine::Camera>();
    }

    Engine::MeshRenderer& Shape(PrimitiveKind kind, glm::vec3 at, bool transparent) {
        GameObject& object = GameObject::Create("Shape");
        object.transform().SetPosition(at);
        object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(kind);
        auto& renderer = object.AddComponent<Engine::MeshRenderer>();
        // Every renderer starts with a material of its own, so this flag does not spread to the
        // shapes made before.
        renderer.material->transparent = transparent;
        return renderer;
    }

    void Build(DrawQueue::Pass pass = DrawQueue::Pass::Camera) {
        // Many pixels per unit keep every mesh at its full detail.
        queue.Build(Engine::MeshRenderer::enabledRenderers(), camera->viewProjectionMatrix(), pass, 1e6f);
    }

    // The z of every instance, in draw order.
    std::vector<float> Depths() const {
        std::vector<float> depths;
        for (const auto& instance : queue.instances()) {
            // Column 3 of a glm matrix holds the translation, so its z is the depth of the object.
            depths.push_back(instance.model[3].z);
        }
        return depths;
    }

    Engine::Camera* camera = nullptr;
    DrawQueue queue;
};

TEST_F(DrawQueueTest, TransparentObjectsDrawBackToFrontAfterOpaqueOnes) {
    // Created out of depth order, and with the opaque sphere farthest away, so neither creation
    // order nor a plain sort by depth from near to far gives the expected result.
    Shape(PrimitiveKind::Sphere, {0, 0, 5}, true);
    Shape(PrimitiveKind::Box, {0, 0, 20}, true);
    Shape(PrimitiveKind::Sphere, {0, 0, 30}, false);
    Shape(PrimitiveKind::Sphere, {0.5f, 0, 10}, true);
    Shape(PrimitiveKind::Sphere, {-0.5f, 0, 15}, true);
    Shape(PrimitiveKind::Box, {0, 0, 12}, true);
    Build();
    EXPECT_EQ(Depths(), (std::vector<float>{30, 20, 15, 12, 10, 5}));
    // Neighbours in depth with one mesh share a draw; the box between the spheres splits them.
    ASSERT_EQ(queue.groups().size(), 5u);
    EXPECT_FALSE(queue.groups()[0].transparent);
    EXPECT_EQ(queue.groups()[2].instanceCount, 1u);
    EXPECT_EQ(queue.groups()[2].firstInstance, 2u);

    Build(DrawQueue::Pass::Shadow);
    EXPECT_EQ(Depths(), std::vector<float>{30}) << "transparent objects cast no shadow";
}

TEST_F(DrawQueueTest, ChangesToRendererMaterialMeshAndTransformAreSeen) {
    auto& first = Shape(PrimitiveKind::Sphere, {0, 0, 5}, false);
    auto& second = Shape(PrimitiveKind::Sphere, {1, 0, 5}, false);
    Build();
    ASSERT_EQ(queue.groups().size(), 1u);
    // The two spheres have separate materials, yet share a group: the contents of the material
    // count, not its identity.
    EXPECT_EQ(queue.groups()[0].instanceCount, 2u);

    second.material->shader = "Unlit";
    Build();
    EXPECT_EQ(queue.groups().size(), 2u) << "a new shader is a new group";
    // Each change is undone before the next, so that a second group can come only from the change
    // under test.
    second.material->shader = "Standard";
    second.material->mainTexture = std::make_shared<Engine::Texture>(Engine::Image(2, 2));
    Build();
    EXPECT_EQ(queue.groups().size(), 2u) << "so is a new texture";
    second.material->mainTexture = nullptr;
    second.GetComponent<Engine::MeshFilter>()->mesh = Engine::Primitives::Get(PrimitiveKind::Box);
    Build();
    ASSERT_EQ(queue.groups().size(), 2u) << "and a new mesh";
    EXPECT_EQ(queue.groups()[1].mesh, Engine::Primitives::Get(PrimitiveKind::Box));

    // From here on both renderers hold the same material object, so a colour or texture set
    // through the first shows on the second too. The check on instance 1 below relies on this.
    second.material = first.material;
    second.GetComponent<Engine::MeshFilter>()->mesh = Engine::Primitives::Get(PrimitiveKind::Sphere);
    first.material->color = Engine::Color(1, 0, 0);
    // A stopped clock halfway through a five-row pose texture: the instance shows row 2.
    first.material->SetTexture("_PosTex", std::make_shared<Engine::Texture>(Engine::Image(4, 5)));
    first.material->SetFloat("_Length", -1.0f);
    first.material->SetFloat("_DT", 0.5f);
    first.transform().SetPosition({0, 0, 7});
    Build();
    ASSERT_EQ(queue.groups().size(), 1u);
    ASSERT_EQ(queue.instances().size(), 2u);
    // Opaque instances of one group are not sorted by depth: the first sphere keeps its place
    // although it now stands behind the second, 7 against 5.
    EXPECT_EQ(queue.instances()[0].model[3].z, 7.0f);
    EXPECT_EQ(queue.instances()[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(queue.instances()[1].params.x, 2.0f);
    EXPECT_EQ(queue.instances()[1].params.z, 0.0f);

    second.gameObject().SetActive(false);
    Build();
    EXPECT_EQ(queue.instances().size(), 1u);
    GameObject::DestroyImmediate(&second.gameObject());
    Engine::GameObject::Destroy(first.GetComponent<Engine::MeshFilter>());
    // Destroy leaves the removal to the frame, unlike DestroyImmediate above, so one frame has to
    // run before the filter is gone.
    RunFrames(1);
    Build();
    EXPECT_TRUE(queue.instances().empty()) << "a renderer without a mesh filter draws nothing";
}

TEST_F(DrawQueueTest, EnabledRendererListStaysExactUnderChurn) {
    std::vector<Engine::MeshRenderer*> all;
    for (int i = 0; i < 40; ++i) {
        all.push_back(&Shape(PrimitiveKind::Box, {0, 0, 5.0f + i}, false));
    }
    for (int i = 0; i < 40; i += 3) {
        all[i]->SetEnabled(false);
    }
    // Every multiple of 6 is also a multiple of 3, so each of these was switched off just before
    // and really changes state again.
    for (int i = 0; i < 40; i += 6) {
        all[i]->SetEnabled(true);
    }
    const auto& enabled = Engine::MeshRenderer::enabledRenderers();
    for (int i = 0; i < 40; ++i) {
        // Looks for membership only; the order of the list is free to change as renderers leave
        // and return.
        const bool listed = std::find(enabled.begin(), enabled.end(), all[i]) != enabled.end();
        EXPECT_EQ(listed, all[i]->enabled()) << i;
    }
    // Switching off 0, 3, up to 39 removes 14, and switching on 0, 6, up to 36 brings back 7, so 7
    // stay off and 33 remain.
    EXPECT_EQ(enabled.size(), 40u - 7u);
}

}  // namespace

// A sphere whose stand-in strays by `pixels` where it stands: a still shape keeps its full detail
// above one pixel, a vertex-animated figure up to three.
TEST_F(DrawQueueTest, MovingFiguresTakeTheirStandInsSoonerThanStillShapes) {
    const auto sphere = Engine::Primitives::Get(PrimitiveKind::Sphere);
    ASSERT_TRUE(sphere->lowDetail);
    auto& renderer = Shape(PrimitiveKind::Sphere, {0, 0, 10}, false);
    const struct {
        bool animated;
        float pixels;
        bool standIn;
    } cases[] = {{false, 0.5f, true}, {false, 2.0f, false}, {true, 2.0f, true}, {true, 4.0f, false}};
    for (const auto& c : cases) {
        // Having a pose texture is what marks the figure as animated. The null in the still cases
        // clears the one that an earlier case may have set.
        renderer.material->SetTexture(
            "_PosTex", c.animated ? std::make_shared<Engine::Texture>(Engine::Image(4, 2)) : nullptr);
        const float clipDepth = (camera->viewProjectionMatrix() * glm::vec4(0, 0, 10, 1)).w;
        queue.Build(Engine::MeshRenderer::enabledRenderers(), camera->viewProjectionMatrix(),
                    DrawQueue::Pass::Camera, c.pixels * clipDepth / sphere->lowDetailError);
        ASSERT_EQ(queue.groups().size(), 1u);
        EXPECT_EQ(queue.groups()[0].mesh != sphere, c.standIn)
            << (c.animated ? "animated" : "still") << " at " << c.pixels << " pixels";
    }
    queue.Build(Engine::MeshRenderer::enabledRenderers(), camera->viewProjectionMatrix(),
                DrawQueue::Pass::Shadow, 0.0f);
    EXPECT_EQ(queue.groups()[0].mesh, sphere->lowDetail->lowDetail)
        << "the shadow map takes the coarsest stand-in";
}

// A figure with two stand-ins takes the coarsest its pixel budget allows, never skipping past one
// too coarse; the shadow map draws the figure's own caster, and one without triangles casts nothing.
TEST_F(DrawQueueTest, StandInChainsAndShadowCastersPickTheirLevel) {
    // Build gives a mesh of the test's own to edit; changing the shared one from Get would alter
    // the sphere for every other user.
    auto full = Engine::Primitives::Build(PrimitiveKind::Sphere);
    auto middle = std::make_shared<Engine::Mesh>(*full);
    auto coarsest = std::make_shared<Engine::Mesh>(*full);
    middle->indices.resize(middle->indices.size() / 2);
    coarsest->indices.resize(coarsest->indices.size() / 4);
    middle->lowDetail = coarsest;
    middle->lowDetailError = 0.1f;
    full->lowDetail = middle;
    full->lowDetailError = 0.01f;
    auto& renderer = Shape(PrimitiveKind::Box, {0, 0, 10}, false);
    renderer.GetComponent<Engine::MeshFilter>()->mesh = full;
    // Valid only while the figure stands at (0, 0, 10); moving it means working this out again.
    const float clipDepth = (camera->viewProjectionMatrix() * glm::vec4(0, 0, 10, 1)).w;
    // Pixels per unit such that an error of `unit` spans one pixel where the figure stands.
    const auto drawn = [&](float unit, DrawQueue::Pass pass) -> const Engine::Mesh* {
        queue.Build(Engine::MeshRenderer::enabledRenderers(), camera->viewProjectionMatrix(), pass,
                    clipDepth / unit);
        return queue.groups().empty() ? nullptr : queue.groups()[0].mesh.get();
    };
    // The error in pixels is lowDetailError / unit. At 0.001 the middle mesh strays 10 pixels, so
    // the full one stays. At 0.05 it strays 0.2, but the coarsest 2, so the choice stops in the
    // middle. At 1.0 both are far below one pixel.
    EXPECT_EQ(drawn(0.001f, DrawQueue::Pass::Camera), full.get());
    EXPECT_EQ(drawn(0.05f, DrawQueue::Pass::Camera), middle.get());
    EXPECT_EQ(drawn(1.0f, DrawQueue::Pass::Camera), coarsest.get());
    EXPECT_EQ(drawn(1.0f, DrawQueue::Pass::Shadow), coarsest.get()) << "no caster: the coarsest casts";

    auto caster = std::make_shared<Engine::Mesh>(*full);
    caster->lowDetail = nullptr;
    caster->indices.resize(6);
    full->shadowCaster = caster;
    EXPECT_EQ(drawn(1.0f, DrawQueue::Pass::Shadow), caster.get());
    caster->indices.clear();
    full->shadowCaster = std::make_shared<Engine::Mesh>(*caster);
    EXPECT_EQ(drawn(1.0f, DrawQueue::Pass::Shadow), nullptr);
    EXPECT_EQ(drawn(0.001f, DrawQueue::Pass::Camera), full.get())
        << "a figure that casts nothing still shows";
}

// Opaque groups draw smallest first, so large ground shapes lose their hidden pixels to the depth
// test; each group keeps its own instances whatever order they arrived in.
TEST_F(DrawQueueTest, OpaqueGroupsDrawSmallestFirstWithTheirOwnInstances) {
    const struct {
        PrimitiveKind kind;
        float scale;
    } shapes[] = {{PrimitiveKind::Plane, 20.0f}, {PrimitiveKind::Box, 1.0f},    {PrimitiveKind::Sphere, 3.0f},
                  {PrimitiveKind::Box, 1.0f},    {PrimitiveKind::Plane, 20.0f}, {PrimitiveKind::Sphere, 3.0f},
                  {PrimitiveKind::Box, 1.0f}};
    for (size_t i = 0; i < std::size(shapes); ++i) {
        // The x position carries the index into the table, so an instance can be traced back to
        // its shape after the queue has reordered it. No two neighbours in the table share a kind,
        // so groups cannot arise from adjacency alone.
        auto& renderer = Shape(shapes[i].kind, {float(i), 0, 30}, false);
        renderer.transform().SetLocalScale(glm::vec3(shapes[i].scale));
    }
    Build();
    const auto& groups = queue.groups();
    ASSERT_EQ(groups.size(), 3u);
    const Engine::Mesh* expected[] = {Engine::Primitives::Get(PrimitiveKind::Box).get(),
                                      Engine::Primitives::Get(PrimitiveKind::Sphere).get(),
                                      Engine::Primitives::Get(PrimitiveKind::Plane).get()};
    for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].mesh.get(), expected[g]) << g;
        for (size_t i = groups[g].firstInstance; i < groups[g].firstInstance + groups[g].instanceCount; ++i) {
            // Rounded rather than cut off, so a tiny error in the matrix cannot name the wrong
            // shape.
            const int shape = int(std::lround(queue.instances()[i].model[3].x));
            EXPECT_EQ(Engine::Primitives::Get(shapes[shape].kind).get(), groups[g].mesh.get()) << shape;
        }
    }
    EXPECT_EQ(groups[0].instanceCount, 3u);
    EXPECT_EQ(groups[2].instanceCount, 2u);
}
