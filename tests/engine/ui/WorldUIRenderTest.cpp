/*
 * Renders a small lit scene with world-anchored gauges and texts, ground decals and a sliced
 * panel, then checks single pixels and the number of draw calls. The fixture sets up camera, sun,
 * ground and canvas, and the test adds the rest, captures a frame, clears the decals, empties one
 * gauge and captures again. Comparing the two frames shows what the decals and the gauge fill
 * contributed. Interface samples are canvas units times the scale factor; scene samples are world
 * points projected by the camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/GraphicsSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalLayer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/ui/BuiltinSprites.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/RiseAndFade.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldAnchor.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveKind;

// Gauges, names and rising numbers over a few shapes and a crowd of instanced walkers, ketchup
// splats on the ground and a nine-slice panel, drawn through the real renderer offscreen, on
// desktop GL and on GL ES.
class WorldUIRenderTest : public UIFixture, public testing::WithParamInterface<bool> {
protected:
    // The app, the graphics system and the screen size come first, since the scene is built for
    // the drawable's real size. The parameter chooses between desktop GL and GL ES.
    void SetUp() override {
        UIFixture::SetUp();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        options.window.gles = GetParam();
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            // Returning here leaves camera, ground and canvas null, which is fine because a
            // skipped test never runs its body.
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        size = graphics->window().drawableSize();
        Engine::Screen::width = size.x;
        Engine::Screen::height = size.y;
        // The ambient part still lights what the sun doesn't reach, so the splat in the shadow
        // stays red enough to be told from the ground.
        Engine::RenderSettings::ambientLight = Color(0.42f, 0.45f, 0.52f);
        // The tower's top is about 18 units from the camera, well inside this distance, so the
        // shadow that the test samples gets drawn.
        Engine::RenderSettings::shadowDistance = 40.0f;
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition({0.0f, 9.0f, -13.0f});
        cameraObject.transform().LookAt({0.0f, 0.5f, 0.5f});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->fieldOfView = 45.0f;
        GameObject& sun = GameObject::Create("Sun");
        sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
        sun.AddComponent<Engine::Light>().intensity = 0.9f;
        ground = &Shape("Ground", PrimitiveKind::Plane, {0, 0, 0}, {30, 1, 30}, Color(0.46f, 0.68f, 0.36f));
        canvas = &MakeCanvas("WorldUI");
    }

    // Each call makes a material of its own, so shapes made here don't share one. The walkers are
    // built by hand in the test for that reason.
    static GameObject& Shape(const char* name, PrimitiveKind kind, glm::vec3 position, glm::vec3 scale,
                             Color color) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(kind);
        object.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>("Standard", color));
        return object;
    }

    // The status view the battle floats over an enemy: a life gauge, a name and damage numbers.
    Engine::Gauge& Status(GameObject& target, float life, const std::string& name,
                          const std::string& number) {
        auto& view = Place(canvas->gameObject(), "Status", {0, 0, 160, 22});
        view.pivot = glm::vec2(0.5f);
        view.gameObject().AddComponent<Engine::WorldAnchor>().Follow(target.transform(), {0.0f, 1.4f, 0.0f});
        auto& gauge = view.gameObject().AddComponent<Engine::Gauge>();
        gauge.fillAmount = life;
        gauge.inset = 3.0f;
        gauge.color = Color(0.25f, 0.85f, 0.3f);
        auto& label =
            Place(view.gameObject(), "Name", {0, 24, 160, 40}).gameObject().AddComponent<Engine::Text>();
        label.text = name;
        label.fontSize = 28;
        label.alignment = Engine::TextAnchor::MiddleCenter;
        label.color = Color::white();
        auto& hit = Place(view.gameObject(), "Damage", {100, 40, 120, 60});
        auto& text = hit.gameObject().AddComponent<Engine::Text>();
        text.text = number;
        text.fontSize = 44;
        text.fontStyle = Engine::Text::FontStyle::Bold;
        text.color = Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f);
        text.alignment = Engine::TextAnchor::MiddleCenter;
        // Lets a long number run past its 120 unit box without wrapping.
        text.horizontalOverflow = Engine::Text::HorizontalWrapMode::Overflow;
        auto& rise = hit.gameObject().AddComponent<Engine::RiseAndFade>();
        rise.duration = 10.0f;  // still on screen when the picture is taken
        return gauge;
    }

    // Builds the interface list anew each time, so changes made since the last picture show up
    // without running another frame. The draw call statistics read afterwards belong to the frame
    // rendered here.
    Engine::Image Frame() {
        Engine::UISystem::BuildDrawList(size.x, size.y, graphics->ui());
        graphics->RenderFrame();
        return graphics->CaptureFrame();
    }
    // The camera's screen point is used as a pixel of the captured frame without scaling, and the
    // fractions are cut off.
    glm::ivec2 Pixel(glm::vec3 world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return {int(screen.x), int(screen.y)};
    }

    Engine::GraphicsSystem* graphics = nullptr;
    Engine::Camera* camera = nullptr;
    GameObject* ground = nullptr;
    Engine::Canvas* canvas = nullptr;
    glm::ivec2 size{0};
};

TEST_P(WorldUIRenderTest, GaugesNumbersDecalsAndPanelOverTheScene) {
    GameObject& box =
        Shape("Box", PrimitiveKind::Box, {-4.5f, 0.75f, 2.5f}, {1.5f, 1.5f, 1.5f}, Color(0.85f, 0.3f, 0.25f));
    GameObject& sphere = Shape("Sphere", PrimitiveKind::Sphere, {-0.5f, 0.8f, 3.0f}, {1.6f, 1.6f, 1.6f},
                               Color(0.95f, 0.8f, 0.2f));
    GameObject& tower = Shape("Tower", PrimitiveKind::Cylinder, {4.0f, 0.9f, 3.0f}, {1.2f, 0.9f, 1.2f},
                              Color(0.6f, 0.4f, 0.8f));
    Engine::Gauge& boxLife = Status(box, 0.8f, "Potato", "27");
    Status(sphere, 0.45f, "Tomato", "Miss!");
    Status(tower, 0.15f, "Hyper", "312");
    // Forty walkers of one mesh and material: one instanced draw, each with its own gauge.
    auto walkerMaterial = std::make_shared<Engine::Material>("Standard", Color(0.9f, 0.9f, 0.85f));
    for (int i = 0; i < 40; ++i) {
        GameObject& walker = GameObject::Create("Walker");
        // Two rows of twenty, 0.8 apart: walker 25 is the sixth of the second row, at x -3.5 and z
        // -3.6. The rows stay low enough not to hide the sampled stain at (2.5, 0, 0), because the
        // camera's line of sight to it is still about 1.4 above the ground at z -2.
        walker.transform().SetPosition({-7.5f + float(i % 20) * 0.8f, 0.3f, -2.0f - float(i / 20) * 1.6f});
        walker.transform().SetLocalScale({0.4f, 0.3f, 0.4f});
        walker.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(PrimitiveKind::Capsule);
        walker.AddComponent<Engine::MeshRenderer>(walkerMaterial);
        auto& bar = Place(canvas->gameObject(), "Bar", {0, 0, 40, 8});
        bar.pivot = glm::vec2(0.5f);
        bar.gameObject().AddComponent<Engine::WorldAnchor>().Follow(walker.transform(), {0.0f, 0.7f, 0.0f});
        auto& gauge = bar.gameObject().AddComponent<Engine::Gauge>();
        gauge.inset = 1.0f;
        // Runs from 0.1 to 1.0 and repeats every ten walkers, so no bar is empty.
        gauge.fillAmount = float(i % 10 + 1) / 10.0f;
        gauge.color = Color(0.9f, 0.25f, 0.2f);
    }
    auto& stains = ground->AddComponent<Engine::DecalLayer>(64);
    for (int i = 0; i < 24; ++i) {
        // The angle is in radians. It places the splats on a widening ellipse around z -5 that
        // stays between z -6.5 and -3.5, away from the sampled stain at z 0, and it also turns
        // each splat.
        const float angle = float(i) * 2.4f;
        const glm::vec3 at(std::cos(angle) * (1.0f + float(i) * 0.2f), 0.0f, -5.0f + std::sin(angle) * 1.5f);
        stains.Add(at, Color(0.8f, 0.05f, 0.05f, 0.9f), 0.8f + float(i % 3) * 0.4f, angle, i);
    }
    // Two the test looks at: one in the sun, one in the shadow of the tower's top (beside the tower
    // as the camera sees it).
    stains.Add({2.5f, 0.0f, 0.0f}, Color(0.8f, 0.05f, 0.05f, 1.0f), 2.0f);
    const glm::vec3 sunward = GameObject::Find("Sun")->transform().forward();
    const glm::vec3 towerTop = tower.transform().position() + glm::vec3(0.0f, 0.9f, 0.0f);
    // Follows the sunlight from the tower's top down to the ground. The top is at y 1.8; with a
    // sunward.y of, say, -0.75 the ray is 1.8 / 0.75 = 2.4 lengths long and ends at y 0. This
    // needs a sun that points downwards, since a level one would divide by zero.
    const glm::vec3 shaded = towerTop + sunward * (towerTop.y / -sunward.y);
    stains.Add(shaded, Color(0.8f, 0.05f, 0.05f, 1.0f), 0.5f);

    auto& panelImage = PlaceImage(canvas->gameObject(), "Panel", {60, 60, 760, 220});
    panelImage.sprite = Engine::BuiltinSprites::RoundedPanel();
    panelImage.color = Color(0.98f, 0.93f, 0.8f);
    panelImage.type = Engine::UIImage::Type::Sliced;
    // The single number sets the same border on all four sides, and borderScale then enlarges it
    // on screen.
    panelImage.border = glm::vec4(Engine::BuiltinSprites::kRoundedPanelBorder);
    panelImage.borderScale = 3.0f;
    auto& title =
        Place(panelImage.gameObject(), "Title", {40, 40, 680, 140}).gameObject().AddComponent<Engine::Text>();
    title.text = "Wave 3/10";
    title.fontSize = 80;
    title.fontStyle = Engine::Text::FontStyle::Bold;
    title.color = Color(0.3f, 0.2f, 0.1f);
    title.alignment = Engine::TextAnchor::MiddleCenter;

    // The damage numbers have risen a little by now but are far from the end of their ten seconds,
    // so they are still in the picture.
    RunFrames(20);
    const Engine::Image frame = Frame();
    // Each context writes its own file, so the second run doesn't overwrite the first.
    const auto file =
        std::filesystem::path(testing::TempDir()) / (GetParam() ? "world_ui_es.png" : "world_ui.png");
    ASSERT_TRUE(frame.SavePng(file));
    std::printf("world interface: %s\n", file.c_str());

    // The box's gauge: filled on its left, empty background on its far right.
    const float scale = canvas->scaleFactor();
    const glm::vec3 over = camera->WorldToScreenPoint(box.transform().position() + glm::vec3(0, 1.4f, 0));
    // The gauge reaches 80 units to either side of its centre, or 77 within the inset. A fill of
    // 0.8 covers 123.2 of those 154 units and ends 46.2 right of the centre, so -40 lies in the
    // fill and +75 in the empty part.
    const Color filled = frame.GetPixel(int(over.x - 40 * scale), int(over.y));
    const Color empty = frame.GetPixel(int(over.x + 75 * scale), int(over.y));
    EXPECT_GT(filled.g, 0.7f);
    EXPECT_LT(filled.r, 0.4f);
    EXPECT_LT(empty.g, 0.5f);
    // The stain is red on the green ground, lit like it; cleared, the ground shows again.
    const glm::ivec2 stain = Pixel({2.5f, 0.0f, 0.0f});
    const Color splat = frame.GetPixel(stain.x, stain.y);
    // Comparing red with green holds in sun and shadow alike, where a fixed brightness would not.
    // The ground has more green than red, so it can't pass as a splat.
    EXPECT_GT(splat.r, splat.g * 2.0f);
    EXPECT_GT(splat.r, 0.3f);
    const glm::ivec2 inShadow = Pixel(shaded);
    const Color shadedSplat = frame.GetPixel(inShadow.x, inShadow.y);
    EXPECT_GT(shadedSplat.r, shadedSplat.g * 2.0f);
    // Both splats have the same colour, so the darker red shows that decals receive the shadow as
    // the ground does.
    EXPECT_LT(shadedSplat.r, splat.r * 0.85f);
    // The panel's rim keeps its three-times border at the corner; its inside is light.
    const int rimX = int(std::round(60 * scale + 4 * scale));
    // The point is 4 units in from the left edge and 40 up from the bottom, on the dark rim beside
    // the corner.
    const Color rim = frame.GetPixel(rimX, int(std::round(60 * scale + 40 * scale)));
    // This is canvas point (160, 90), below the title's box, which starts at y 100, so no letter
    // can darken it.
    const Color inside =
        frame.GetPixel(int(std::round(60 * scale + 100 * scale)), int(std::round(60 * scale + 30 * scale)));
    EXPECT_LT(rim.r, 0.35f);
    EXPECT_GT(inside.r, 0.9f);
    // The forty walkers share one instanced draw (so the frame stays at a handful of calls); all the
    // splats add one call.
    const int drawCalls = graphics->renderer().stats().drawCalls;

    // The decals and the fill are taken away together, and the same two pixels are read again: the
    // stain must turn to green ground and the filled part of the gauge to background.
    stains.Clear();
    boxLife.fillAmount = 0.0f;
    const Engine::Image cleared = Frame();
    const Color bare = cleared.GetPixel(stain.x, stain.y);
    EXPECT_GT(bare.g, bare.r);
    EXPECT_LT(cleared.GetPixel(int(over.x - 40 * scale), int(over.y)).g, 0.5f);
    // All 26 splats cost a single call. Emptying the gauge removes a quad but must not change the
    // count, or the difference would not be exactly one.
    EXPECT_EQ(graphics->renderer().stats().drawCalls, drawCalls - 1);
    // With forty walkers in view, a limit of 20 can only hold if they are not drawn one by one.
    EXPECT_LT(drawCalls, 20);
}

INSTANTIATE_TEST_SUITE_P(Contexts, WorldUIRenderTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names in place of the index.
                             return info.param ? "GlEs" : "DesktopGl";
                         });

}  // namespace
