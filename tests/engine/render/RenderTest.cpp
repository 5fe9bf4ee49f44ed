/*
 * Draws real frames through the graphics system and judges them by pixels read back and by the
 * renderer's counters. The fixture opens an offscreen window and skips the test when no context
 * can be had; a derived fixture asks for OpenGL ES instead. Tests build a scene, run frames so
 * that it is drawn, and then capture. Most pixel checks project a world point with the main camera
 * and look at the frame there, so they hold wherever the camera stands. Log output is caught in a
 * local list where errors matter.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/DemoScene.h"
#include "tests/support/HeadlessTest.h"

namespace {

// A headless application with a window on SDL's offscreen driver.
class RenderTest : public HeadlessTest {
protected:
    // Runs after construction, which is why a derived fixture can still choose the kind of
    // context. A skip here also keeps the test body from running.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        options.window.gles = gles;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be created (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
    }
    // Null until SetUp installs it. When that fails the body is skipped, so tests use the pointer
    // without checking it.
    Engine::GraphicsSystem* graphics = nullptr;
    // Read once in SetUp; changing it inside a test has no effect on the context.
    bool gles = false;
};

class RenderTestEs : public RenderTest {
protected:
    // Set in the constructor because the inherited SetUp reads it.
    RenderTestEs() { gles = true; }
};

// A pitch of 90 degrees turns the view from +Z straight down, so the top faces of shapes near the
// origin are what the camera sees.
Engine::Camera& LookingDown(float height) {
    auto& object = Engine::GameObject::Create("Camera");
    object.transform().SetPosition({0, height, 0});
    object.transform().SetEulerAngles({90, 0, 0});
    return object.AddComponent<Engine::Camera>();
}

// Each call makes its own material, so a test may change the returned renderer's material without
// touching another shape. The mesh, however, is the shared primitive.
Engine::MeshRenderer& Shape(Engine::PrimitiveKind kind, glm::vec3 position, const char* shader = "Standard") {
    auto& object = Engine::GameObject::Create("Shape");
    object.transform().SetPosition(position);
    object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(kind);
    return object.AddComponent<Engine::MeshRenderer>(
        std::make_shared<Engine::Material>(shader, Engine::Color(1.0f, 0.5f, 0.0f)));
}

// The corners go round the rectangle starting at its origin: for at (10, 20) and size (4, 2) they
// are (10, 20), (14, 20), (14, 22) and (10, 22). Without a texture the quad is plain colour.
Engine::UIQuad Quad(glm::vec2 at, glm::vec2 size, Engine::Color color,
                    std::shared_ptr<Engine::Texture> texture = {}) {
    Engine::UIQuad quad;
    quad.corners[0] = at;
    quad.corners[1] = at + glm::vec2(size.x, 0);
    quad.corners[2] = at + size;
    quad.corners[3] = at + glm::vec2(0, size.y);
    quad.color = color;
    quad.texture = std::move(texture);
    return quad;
}

// A plain mean that ignores alpha. The tests mostly compare two such values from the same scene,
// so no perceptual weighting is needed.
float Brightness(const Engine::Color& c) {
    return (c.r + c.g + c.b) / 3.0f;
}

TEST_F(RenderTest, DemoSceneIsLitShadowedAndOverlaid) {
    std::vector<std::string> errors;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    DemoScene::Build();
    const glm::ivec2 size = graphics->window().drawableSize();
    // Fixed pixel positions further down rely on this size, so the test ends here if the window
    // differs.
    ASSERT_EQ(size, glm::ivec2(1600, 720));
    DemoScene::FillInterface(graphics->ui(), size.x, size.y);
    RunFrames(30);
    Engine::Image frame = graphics->CaptureFrame();
    const auto file = std::filesystem::path(testing::TempDir()) / "render_demo.png";
    ASSERT_TRUE(frame.SavePng(file));

    // The unknown shader is reported once however many frames draw it.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& m) { return m.find("NoSuchShader") != std::string::npos; }),
              1);
    // Placeholder magenta where the broken box stands.
    Engine::Camera* camera = Engine::Camera::main();
    // Fatal, because the lines below call through the pointer.
    ASSERT_NE(camera, nullptr);
    // Projected points and GetPixel both count from the lower left corner, so a world position can
    // be looked up in the frame without flipping y.
    const glm::vec3 broken = camera->WorldToScreenPoint({6.5f, 0.4f, -2.5f});
    const Engine::Color magenta = frame.GetPixel(int(broken.x), int(broken.y));
    EXPECT_GT(magenta.r, 0.8f);
    EXPECT_LT(magenta.g, 0.2f);
    EXPECT_GT(magenta.b, 0.8f);
    // The ground where the sun's ray through the box's centre lands is in its shadow.
    const glm::vec3 sunward = Engine::GameObject::Find("Sun")->transform().forward();
    const glm::vec3 boxCentre(-4.5f, 0.75f, 2.5f);
    // Follows the light from the box's centre down to y = 0. If sunward.y were -0.5, the factor
    // would be 0.75 / 0.5 = 1.5, and 0.75 - 0.5 * 1.5 = 0. The sun has to point downwards for this
    // to work.
    const glm::vec3 shadowPoint = boxCentre + sunward * (boxCentre.y / -sunward.y);
    const glm::vec3 lit = camera->WorldToScreenPoint({-1.0f, 0.0f, -6.0f});
    const glm::vec3 shaded = camera->WorldToScreenPoint(shadowPoint);
    // Screen x grows with world x for a camera looking along +Z.
    EXPECT_LT(camera->WorldToScreenPoint(boxCentre).x, float(size.x) / 2.0f);
    const float openGround = Brightness(frame.GetPixel(int(lit.x), int(lit.y)));
    const float shadowGround = Brightness(frame.GetPixel(int(shaded.x), int(shaded.y)));
    EXPECT_GT(openGround, 0.3f);
    // Measured against the open ground instead of a fixed value, so a change in overall lighting
    // does not upset it.
    EXPECT_LT(shadowGround, openGround * 0.85f);
    // The interface panel covers the lower left corner.
    const Engine::Color panel = frame.GetPixel(100, 80);
    EXPECT_NEAR(panel.g, 0.6f, 0.05f);
    EXPECT_LT(graphics->renderer().stats().drawCalls, 40);
    Engine::Log::SetSink(previous);
}

// Ground that takes no shadow stays as bright under a floating box's shadow as in the open; ground
// that takes one darkens there, and switching back and forth shows at once.
TEST_F(RenderTest, OnlyGroundThatTakesShadowsShowsThem) {
    DemoScene::Build();
    const glm::vec3 caster(3.0f, 2.0f, -5.0f);
    // Half size at a height of 2, so the box floats and its shadow falls clear of it, along the
    // sun's direction.
    Shape(Engine::PrimitiveKind::Box, caster).transform().SetLocalScale(glm::vec3(0.5f));
    auto* ground = Engine::GameObject::Find("Ground")->GetComponent<Engine::MeshRenderer>();
    const Engine::Camera* camera = Engine::Camera::main();
    const glm::vec3 sunward = Engine::GameObject::Find("Sun")->transform().forward();
    const glm::vec3 shaded = camera->WorldToScreenPoint(caster + sunward * (caster.y / -sunward.y));
    const glm::vec3 open = camera->WorldToScreenPoint({-1.0f, 0.0f, -6.0f});
    for (const bool receives : {true, false, true}) {
        ground->receiveShadows = receives;
        // Two frames, so the buffer read back is one drawn with the new setting.
        RunFrames(2);
        const Engine::Image frame = graphics->CaptureFrame();
        // Dividing by the open ground cancels the scene's exposure: 1 means no shadow at this
        // spot, and 0.85 or more counts as too faint when shadows are on.
        const float ratio = Brightness(frame.GetPixel(int(shaded.x), int(shaded.y))) /
                            Brightness(frame.GetPixel(int(open.x), int(open.y)));
        if (receives) {
            EXPECT_LT(ratio, 0.85f);
        } else {
            EXPECT_NEAR(ratio, 1.0f, 0.03f);
        }
    }
}

// A blob darkens open ground about as much as a cast shadow does, and ground already in a cast
// shadow not at all; it goes with its component.
TEST_F(RenderTest, BlobShadowsDarkenOpenGroundLikeACastShadow) {
    DemoScene::Build();
    const glm::vec3 caster(3.0f, 2.0f, -5.0f);
    Shape(Engine::PrimitiveKind::Box, caster).transform().SetLocalScale(glm::vec3(0.5f));
    const Engine::Camera* camera = Engine::Camera::main();
    const glm::vec3 sunward = Engine::GameObject::Find("Sun")->transform().forward();
    const glm::vec3 castPoint = caster + sunward * (caster.y / -sunward.y);
    const glm::vec3 openPoint(-1.0f, 0.0f, -6.0f);
    // Returns the component so that the caller can switch it off later; the object itself belongs
    // to the scene.
    auto blobAt = [](glm::vec3 at) -> Engine::BlobShadow& {
        auto& object = Engine::GameObject::Create("Blob");
        object.transform().SetPosition(at);
        auto& blob = object.AddComponent<Engine::BlobShadow>();
        blob.radius = 0.6f;
        return blob;
    };
    auto brightnessAt = [&](const Engine::Image& frame, glm::vec3 world) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return Brightness(frame.GetPixel(int(screen.x), int(screen.y)));
    };
    // A blob sits a little away from the sun, so look at its heart.
    const glm::vec2 away = glm::normalize(glm::vec2(sunward.x, sunward.z)) * 0.35f * 0.6f;
    const glm::vec3 heart(away.x, 0.0f, away.y);
    RunFrames(2);
    // Taken with the box in place but no blobs yet, so one picture supplies both references:
    // ground in the cast shadow and open ground.
    const Engine::Image before = graphics->CaptureFrame();
    Engine::BlobShadow& open = blobAt(openPoint);
    // Shifted back by the heart's offset, so that the darkest part of the blob lands exactly on
    // the cast shadow's centre.
    blobAt(castPoint - heart);
    RunFrames(2);
    const Engine::Image after = graphics->CaptureFrame();
    const float cast = brightnessAt(before, castPoint), ground = brightnessAt(before, openPoint + heart);
    // Tolerances are fractions of the open ground's brightness. The blob may differ from a cast
    // shadow by 8 percent of it, while ground already in shadow may change by 3 percent, which
    // rules out darkening twice.
    EXPECT_NEAR(brightnessAt(after, openPoint + heart), cast, ground * 0.08f);
    EXPECT_NEAR(brightnessAt(after, castPoint), cast, ground * 0.03f);
    // Disabling the component is enough; its object stays in the scene.
    open.SetEnabled(false);
    RunFrames(2);
    EXPECT_NEAR(brightnessAt(graphics->CaptureFrame(), openPoint + heart), ground, ground * 0.02f);
}

TEST_F(RenderTest, SameMeshObjectsShareOneDrawCallPerPass) {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 20, -20});
    cameraObject.transform().LookAt({0, 0, 0});
    cameraObject.AddComponent<Engine::Camera>();
    for (int i = 0; i < 200; ++i) {
        auto& object = Engine::GameObject::Create("Enemy");
        // A grid of 20 columns and 10 rows. For i = 45 the remainder 5 gives x = -5, and the
        // whole-number quotient 2 gives z = -3.
        object.transform().SetPosition({float(i % 20) - 10.0f, 0.5f, float(i / 20) - 5.0f});
        object.AddComponent<Engine::MeshFilter>().mesh =
            Engine::Primitives::Get(Engine::PrimitiveKind::Sphere);
        // Each object has a material and colour of its own, so the single draw call has to carry
        // colour per instance. Sharing the mesh is what joins them.
        object.AddComponent<Engine::MeshRenderer>(
            std::make_shared<Engine::Material>("Standard", Engine::Color(i / 200.0f, 0.5f, 0.5f)));
    }
    RunFrames(1);
    // No light: one instanced mesh draw and the post pass. Each covers a few pixels, so all draw coarse.
    EXPECT_EQ(graphics->renderer().stats().drawCalls, 2);
    // Every sphere counts with its first coarser mesh, and the 1 is the single triangle of the
    // post pass.
    EXPECT_EQ(
        graphics->renderer().stats().triangles,
        200 * int(Engine::Primitives::Get(Engine::PrimitiveKind::Sphere)->lowDetail->triangleCount()) + 1);
}

TEST_F(RenderTest, ShapesDrawCoarseOnlyWhereTheDifferenceIsUnderAPixel) {
    const auto sphere = Engine::Primitives::Get(Engine::PrimitiveKind::Sphere);
    // Both levels are dereferenced below, so a missing one ends the test here.
    ASSERT_TRUE(sphere->lowDetail);
    ASSERT_TRUE(sphere->lowDetail->lowDetail);
    EXPECT_LT(sphere->lowDetail->triangleCount(), sphere->triangleCount());
    EXPECT_LT(sphere->lowDetail->lowDetail->triangleCount(), sphere->lowDetail->triangleCount());
    EXPECT_FALSE(Engine::Primitives::Get(Engine::PrimitiveKind::Box)->lowDetail);
    Shape(Engine::PrimitiveKind::Sphere, {0, 0, 0});
    auto& camera = LookingDown(3);
    // The same sphere seen from further and further away: full mesh from 3 units, first coarser
    // level from 30, second from 200. Field of view and window height also affect the size in
    // pixels, so changing either may move a case to another level.
    const struct {
        float height;
        size_t triangles;
    } cases[] = {{3.0f, sphere->triangleCount()},
                 {30.0f, sphere->lowDetail->triangleCount()},
                 {200.0f, sphere->lowDetail->lowDetail->triangleCount()}};
    for (const auto& test : cases) {
        camera.transform().SetPosition({0, test.height, 0});
        RunFrames(1);
        // The counter covers one frame, not the sum of the cases so far; the extra triangle is the
        // post pass.
        EXPECT_EQ(graphics->renderer().stats().triangles, int(test.triangles) + 1) << test.height;
    }
}

TEST_F(RenderTest, RenderTextureHoldsAThumbnail) {
    DemoScene::Build();
    Engine::RenderTexture thumbnail(128, 96, 4);
    ASSERT_TRUE(thumbnail.ok());
    RunFrames(1);
    graphics->renderer().Render(0, 0, nullptr, nullptr, &thumbnail);
    // Drawing into a target 128 pixels wide must leave the main camera with the window's width.
    EXPECT_EQ(Engine::Camera::main()->pixelWidth, 1600);
    const Engine::Image image = thumbnail.ReadPixels();
    ASSERT_EQ(image.width, 128);
    // Sky at the top, green ground at the bottom.
    const Engine::Color sky = image.GetPixel(64, 94);
    const Engine::Color ground = image.GetPixel(10, 4);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(ground.g, ground.b);
}

}  // namespace

namespace {

// Two baked frames of a box's vertices, both moved 3 units along +X; bounds map 0..1 to -2..5. The
// second mesh holds the box's vertices twice and draws only the second copy (as a stand-in uses
// some of its mesh's vertices), whose columns are the moved ones.
TEST_F(RenderTest, VertexAnimationPlaysTheBakedClip) {
    // On black, any red at a sampled pixel has to come from the box.
    LookingDown(12).backgroundColor = Engine::Color::black();
    const auto box = Engine::Primitives::Get(Engine::PrimitiveKind::Box);
    const int count = static_cast<int>(box->positions.size());
    auto twice = std::make_shared<Engine::Mesh>(*box);
    // Texture columns are matched to this mesh's vertices, so no coarser mesh may be drawn in its
    // place.
    twice->lowDetail = nullptr;
    for (auto* list : {&twice->positions, &twice->normals}) {
        list->insert(list->end(), list->begin(), list->end());
    }
    twice->uvs.insert(twice->uvs.end(), box->uvs.begin(), box->uvs.end());
    twice->colors.insert(twice->colors.end(), box->colors.begin(), box->colors.end());
    for (uint32_t& index : twice->indices) {
        // Old index 0 becomes count, the first vertex of the second copy. The first copy stays in
        // the mesh but no triangle uses it.
        index += uint32_t(count);
    }
    const glm::vec3 boundsMin(-2, -2, -2), boundsSize(7, 7, 7);
    // The cast gives both entries the same pointer type, which the braced list needs.
    for (const auto& mesh : {box, std::shared_ptr<const Engine::Mesh>(twice)}) {
        const int columns = static_cast<int>(mesh->positions.size());
        // One column per vertex and one row per frame.
        Engine::Image positions(columns, 2), normals(columns, 2);
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < columns; ++i) {
                // For the plain box columns equals count, so each vertex is shifted. For the
                // doubled mesh the condition holds from i = count on, and the first copy's columns
                // stay at rest. A wrong column would therefore show the box at the origin.
                const glm::vec3 shift(i + count >= columns ? 3.0f : 0.0f, 0, 0);
                // Colour channels hold 0 to 1, so positions are stored relative to the bounds: x =
                // 0.5 shifted to 3.5 becomes (3.5 + 2) / 7, about 0.786. The bounds given to the
                // material below must be the same ones.
                const glm::vec3 p = (mesh->positions[i] + shift - boundsMin) / boundsSize;
                positions.SetPixel(i, row, Engine::Color(p.x, p.y, p.z));
                // Brings components from -1..1 into 0..1: -1 becomes 0, 0 becomes 0.5 and 1 stays
                // 1.
                const glm::vec3 n = mesh->normals[i] * 0.5f + 0.5f;
                normals.SetPixel(i, row, Engine::Color(n.x, n.y, n.z));
            }
        }
        auto& renderer = Shape(Engine::PrimitiveKind::Box, {0, 0, 0}, "VertexAnimation");
        renderer.GetComponent<Engine::MeshFilter>()->mesh = mesh;
        auto& material = *renderer.material;
        material.SetTexture("_PosTex", std::make_shared<Engine::Texture>(positions));
        material.SetTexture("_NormTex", std::make_shared<Engine::Texture>(normals));
        material.SetVector("_BoundsMin", glm::vec4(boundsMin, 0));
        material.SetVector("_BoundsSize", glm::vec4(boundsSize, 0));
        material.SetFloat("_Length", 1.0f);
        // Both rows hold the same pose, so the picture does not depend on how far the clip has
        // played.
        material.SetFloat("_DT", 0.0f);
        RunFrames(2);
        const Engine::Image frame = graphics->CaptureFrame();
        const Engine::Camera& camera = *Engine::Camera::main();
        // The height 0.5 is the box's top face, the side the camera looks at.
        const glm::vec3 moved = camera.WorldToScreenPoint({3, 0.5f, 0});
        const glm::vec3 rest = camera.WorldToScreenPoint({0, 0.5f, 0});
        // No light: the orange box shows in ambient light where the clip put it, on black elsewhere.
        EXPECT_GT(frame.GetPixel(int(moved.x), int(moved.y)).r, 0.3f) << columns << " columns";
        EXPECT_LT(frame.GetPixel(int(rest.x), int(rest.y)).r, 0.05f) << columns << " columns";
        // Left in the scene, the first object would still cover the moved spot, and the second
        // mesh would pass there even if it drew nothing.
        Engine::GameObject::DestroyImmediate(&renderer.gameObject());
    }
}

// A two-frame clip, the box at rest in the first and 3 units along +X in the last: a one-shot
// held past its end shows the last, a stopped clock the phase in "_DT", a still clip the first.
TEST_F(RenderTest, VertexAnimationHoldsTheEndAndStopsItsClock) {
    LookingDown(12).backgroundColor = Engine::Color::black();
    const auto box = Engine::Primitives::Get(Engine::PrimitiveKind::Box);
    const int count = static_cast<int>(box->positions.size());
    Engine::Image positions(count, 2), normals(count, 2);
    const glm::vec3 boundsMin(-2, -2, -2), boundsSize(7, 7, 7);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < count; ++i) {
            // Row 0 adds nothing and row 1 adds 3 in x, so the place where the box shows tells
            // which frame was sampled.
            const glm::vec3 p = (box->positions[i] + glm::vec3(3.0f * row, 0, 0) - boundsMin) / boundsSize;
            positions.SetPixel(i, row, Engine::Color(p.x, p.y, p.z));
            const glm::vec3 n = box->normals[i] * 0.5f + 0.5f;
            normals.SetPixel(i, row, Engine::Color(n.x, n.y, n.z));
        }
    }
    auto& renderer = Shape(Engine::PrimitiveKind::Box, {0, 0, 0}, "VertexAnimation");
    auto& material = *renderer.material;
    material.SetTexture("_PosTex", std::make_shared<Engine::Texture>(positions));
    material.SetTexture("_NormTex", std::make_shared<Engine::Texture>(normals));
    material.SetVector("_BoundsMin", glm::vec4(boundsMin, 0));
    material.SetVector("_BoundsSize", glm::vec4(boundsSize, 0));
    // Length 1 started at -100 is long past its end, so with hold it stays on the last frame. A
    // negative length stops the clock and uses start as the phase: 0 gives the first frame, and 1
    // the last, with or without hold, so it does not wrap round. Length 0 shows the first frame
    // even when held.
    const struct {
        float length, start, hold;
        bool moved;
    } cases[] = {
        {1, -100, 1, true}, {-1, 0, 0, false}, {-1, 1, 0, true}, {-1, 1, 1, true}, {0, -100, 1, false}};
    for (const auto& c : cases) {
        // One material serves all the cases, so all three values are set each time and none
        // carries over.
        material.SetFloat("_Length", c.length);
        material.SetFloat("_DT", c.start);
        material.SetFloat("_Hold", c.hold);
        RunFrames(2);
        const Engine::Image frame = graphics->CaptureFrame();
        const Engine::Camera& camera = *Engine::Camera::main();
        const glm::vec3 moved = camera.WorldToScreenPoint({3, 0.5f, 0});
        const glm::vec3 rest = camera.WorldToScreenPoint({0, 0.5f, 0});
        // Both places are looked at, so a box that shows in neither, or a blend that shows in
        // both, fails one of the two checks.
        const bool showsMoved = frame.GetPixel(int(moved.x), int(moved.y)).r > 0.3f;
        const bool showsRest = frame.GetPixel(int(rest.x), int(rest.y)).r > 0.3f;
        EXPECT_EQ(showsMoved, c.moved)
            << "length " << c.length << ", start " << c.start << ", hold " << c.hold;
        EXPECT_EQ(showsRest, !c.moved)
            << "length " << c.length << ", start " << c.start << ", hold " << c.hold;
    }
}

TEST_F(RenderTest, InterfaceBatchesTexturesAndClipsPerQuad) {
    std::vector<std::shared_ptr<Engine::Texture>> labels;
    for (int i = 0; i < 16; ++i) {
        // Separate texture objects, so without a shared atlas the batch would break at each change
        // of texture.
        labels.push_back(std::make_shared<Engine::Texture>(Engine::Image(4, 4, Engine::Color::white())));
    }
    auto& ui = graphics->ui();
    for (int i = 0; i < 300; ++i) {
        // 16 labels among plain quads, each quad clipped differently.
        const bool labelled = i % 3 == 0 && i / 3 < 16;
        Engine::UIQuad quad = Quad({float(i % 30) * 50.0f, float(i / 30) * 40.0f}, {40, 30},
                                   Engine::Color::blue(), labelled ? labels[i / 3] : nullptr);
        // The clip is x, y, width and height. The height runs from 300 to 599, so no two quads of
        // the grid share a clip, and drawing them together needs the clip carried per quad.
        quad.clip = {0, 0, 1600, 300.0f + i};
        ui.quads.push_back(quad);
    }
    // A red quad clipped to its left half.
    Engine::UIQuad clipped = Quad({1000, 600}, {200, 100}, Engine::Color::red());
    // The quad is 200 wide and its clip 100, so x from 1000 to 1100 remains. It lies above the
    // grid, whose top row ends at y = 390.
    clipped.clip = {1000, 600, 100, 100};
    ui.quads.push_back(clipped);
    RunFrames(1);
    // Small pictures share the atlas: one call. A large one draws on its own, between the others.
    EXPECT_EQ(graphics->renderer().stats().uiDrawCalls, 1);
    const Engine::Image frame = graphics->CaptureFrame();
    // The first point is inside the clip. The second is inside the quad but outside the clip, and
    // with no camera in the scene the background there is black.
    EXPECT_EQ(frame.GetPixel(1050, 650), Engine::Color::red());
    EXPECT_EQ(frame.GetPixel(1150, 650), Engine::Color::black());
    // The centre of the first quad, which is labelled: its white texture multiplied by blue must
    // leave blue.
    EXPECT_EQ(frame.GetPixel(20, 15), Engine::Color::blue());
}

TEST_F(RenderTestEs, ShadersBuildAsEs3) {
    // Without this check a desktop context would let the test pass without trying the ES shaders.
    ASSERT_TRUE(graphics->renderer().isGles());
    std::vector<std::string> errors;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    DemoScene::Build();
    // This object names an unknown shader on purpose. With a real one in its place, any error
    // caught below comes from something else.
    Engine::GameObject::Find("Broken")->GetComponent<Engine::MeshRenderer>()->material->shader = "Standard";
    RunFrames(3);
    Engine::Log::SetSink(previous);
    // GoogleTest evaluates the streamed message only when the check fails, and then the list has a
    // first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const Engine::Image frame = graphics->CaptureFrame();
    EXPECT_GT(frame.GetPixel(800, 200).g, 0.4f);  // lit ground
}

}  // namespace

namespace {

TEST_F(RenderTest, BrokenShaderIsReportedWithItsName) {
    std::vector<std::string> errors;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    // The vertex stage uses an undeclared name, so it cannot compile, while the fragment stage is
    // valid.
    Engine::GlProgram broken("Shaders/Wobble", "#version 330 core\n", "",
                             "void main() { gl_Position = undefinedThing; }", "void main() {}");
    // The sink writes into the local list, so the previous one goes back as soon as the
    // constructor has reported.
    Engine::Log::SetSink(previous);
    EXPECT_FALSE(broken.ok());
    // Exactly one message: a failed stage must not be followed by a second complaint about the
    // same program. The check is fatal because the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Shader Shaders/Wobble failed to build"), std::string::npos) << errors[0];
}

}  // namespace

namespace {

TEST_F(RenderTest, ScreenshotReportsWhetherItWasWritten) {
    // The process id keeps runs at the same time from sharing a folder, since the last step
    // deletes it with all its contents.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zenkel-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);

    // A request with 0 is served by the next frame drawn, and the second request shows that this
    // still holds after a frame has run.
    graphics->RequestScreenshot(folder / "frame.png", 0);
    RunFrames(1);
    graphics->RequestScreenshot(folder / "no such folder" / "frame.png", 0);
    RunFrames(1);
    // A frame the run never reaches stays not done, which the app reports as a failure.
    graphics->RequestScreenshot(folder / "later.png", 1000);
    RunFrames(1);
    const auto& shots = graphics->screenshots();
    // Requests stay listed in the order they were made, even once served, so the indices below
    // match the three calls above.
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_TRUE(shots[0].done);
    EXPECT_TRUE(shots[0].error.empty()) << shots[0].error;
    EXPECT_TRUE(std::filesystem::exists(folder / "frame.png"));
    // Done means that the capture was tried, not that a file exists. Whether it was written shows
    // in the error text, which names the path that could not be used.
    EXPECT_TRUE(shots[1].done);
    EXPECT_NE(shots[1].error.find("no such folder"), std::string::npos) << shots[1].error;
    EXPECT_FALSE(shots[2].done);
    std::filesystem::remove_all(folder);
}

}  // namespace
