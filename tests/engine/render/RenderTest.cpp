#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/DemoScene.h"
#include "tests/support/HeadlessTest.h"

namespace {

// A headless application with a window on SDL's offscreen driver.
class RenderTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be created (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
    }
    Engine::GraphicsSystem* graphics = nullptr;
};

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
    ASSERT_NE(camera, nullptr);
    const glm::vec3 broken = camera->WorldToScreenPoint({6.5f, 0.4f, -2.5f});
    const Engine::Color magenta = frame.GetPixel(int(broken.x), int(broken.y));
    EXPECT_GT(magenta.r, 0.8f);
    EXPECT_LT(magenta.g, 0.2f);
    EXPECT_GT(magenta.b, 0.8f);
    // The ground where the sun's ray through the box's centre lands is in its shadow.
    const glm::vec3 sunward = Engine::GameObject::Find("Sun")->transform().forward();
    const glm::vec3 boxCentre(-4.5f, 0.75f, 2.5f);
    const glm::vec3 shadowPoint = boxCentre + sunward * (boxCentre.y / -sunward.y);
    const glm::vec3 lit = camera->WorldToScreenPoint({-1.0f, 0.0f, -6.0f});
    const glm::vec3 shaded = camera->WorldToScreenPoint(shadowPoint);
    // Screen x grows with world x for a camera looking along +Z.
    EXPECT_LT(camera->WorldToScreenPoint(boxCentre).x, float(size.x) / 2.0f);
    const float openGround = Brightness(frame.GetPixel(int(lit.x), int(lit.y)));
    const float shadowGround = Brightness(frame.GetPixel(int(shaded.x), int(shaded.y)));
    EXPECT_GT(openGround, 0.3f);
    EXPECT_LT(shadowGround, openGround * 0.85f);
    // The interface panel covers the lower left corner.
    const Engine::Color panel = frame.GetPixel(100, 80);
    EXPECT_NEAR(panel.g, 0.6f, 0.05f);
    EXPECT_LT(graphics->renderer().stats().drawCalls, 40);
    Engine::Log::SetSink(previous);
}

TEST_F(RenderTest, SameMeshObjectsShareOneDrawCallPerPass) {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 20, -20});
    cameraObject.transform().LookAt({0, 0, 0});
    cameraObject.AddComponent<Engine::Camera>();
    for (int i = 0; i < 200; ++i) {
        auto& object = Engine::GameObject::Create("Enemy");
        object.transform().SetPosition({float(i % 20) - 10.0f, 0.5f, float(i / 20) - 5.0f});
        object.AddComponent<Engine::MeshFilter>().mesh =
            Engine::Primitives::Get(Engine::PrimitiveKind::Sphere);
        object.AddComponent<Engine::MeshRenderer>(
            std::make_shared<Engine::Material>("Standard", Engine::Color(i / 200.0f, 0.5f, 0.5f)));
    }
    RunFrames(1);
    // No light: one instanced mesh draw and the post pass.
    EXPECT_EQ(graphics->renderer().stats().drawCalls, 2);
    EXPECT_EQ(graphics->renderer().stats().triangles,
              200 * int(Engine::Primitives::Get(Engine::PrimitiveKind::Sphere)->triangleCount()) + 1);
}

TEST_F(RenderTest, RenderTextureHoldsAThumbnail) {
    DemoScene::Build();
    Engine::RenderTexture thumbnail(128, 96, 4);
    ASSERT_TRUE(thumbnail.ok());
    graphics->renderer().Render(0, 0, nullptr, nullptr, &thumbnail);
    const Engine::Image image = thumbnail.ReadPixels();
    ASSERT_EQ(image.width, 128);
    // Sky at the top, green ground at the bottom.
    const Engine::Color sky = image.GetPixel(64, 94);
    const Engine::Color ground = image.GetPixel(10, 4);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(ground.g, ground.b);
}

}  // namespace
