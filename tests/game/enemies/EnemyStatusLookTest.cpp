/*
 * Renders one staged battle scene and checks the picture as well as the state of the status icons.
 * SetUp adds a window, camera, light, ground and world canvas to the enemy fixture, and skips the
 * test where no graphics context exists. The test spreads enemies along the road, hurts them in
 * different ways, builds the interface's draw list and then renders and captures a frame. The
 * image is saved as a PNG for a person to look at, while the checks need just a patch of yellow
 * pixels and two active icons.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/input/Screen.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphText.h"
#include "engine/ui/UISystem.h"
#include "game/enemies/DamageTextView.h"
#include "game/enemies/EnemyStatusView.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using namespace Project;
using Engine::Color;

// Enemies on a road under the battle's world interface, drawn offscreen at 1600 x 720: hurt ones
// with their gauges, numbers, "Miss!" and ailment icons, the stains of their hits and a falling body.
class EnemyStatusLookTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        Engine::UISystem::Install(*app);
        EnemyStatusView::Register();
        DamageTextView::Register();
        Engine::GlyphText::Register();
        Engine::GraphicsOptions options;
        // Frames need not wait for the display's refresh.
        options.window.vsync = false;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            // Skipping leaves SetUp here, so the pointers to camera and canvas stay null and the
            // test body does not run.
            GTEST_SKIP() << "No OpenGL context could be created";
        }
        // The size is taken from the window that was really created, and Screen is set to match,
        // so that projected points and captured pixels use the same measure.
        size = graphics->window().drawableSize();
        Engine::Screen::width = size.x;
        Engine::Screen::height = size.y;
        Engine::RenderSettings::ambientLight = Color(0.45f, 0.47f, 0.52f);
        auto& eye = Engine::GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        // The road runs from x = 0 to 7 * 1.5 = 10.5, so x = 5.25 puts the camera, and the ground
        // further down, at its middle.
        eye.transform().SetPosition({5.25f, 5.5f, -5.5f});
        eye.transform().LookAt({5.25f, 0.4f, 0.3f});
        camera = &eye.AddComponent<Engine::Camera>();
        camera->fieldOfView = 45.0f;
        auto& sun = Engine::GameObject::Create("Sun");
        sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
        sun.AddComponent<Engine::Light>().intensity = 0.9f;
        auto& ground = Engine::GameObject::Create("Ground");
        ground.transform().SetPosition({5.25f, 0.0f, 0.0f});
        ground.transform().SetLocalScale({16.0f, 1.0f, 8.0f});
        ground.AddComponent<Engine::MeshFilter>().mesh =
            Engine::Primitives::Get(Engine::PrimitiveKind::Plane);
        ground.AddComponent<Engine::MeshRenderer>(
            std::make_shared<Engine::Material>("Standard", Color(0.96f, 0.86f, 0.7f)));
        auto& interface = Engine::GameObject::Create("WorldUI", nullptr, Engine::TransformKind::Rect);
        canvas = &interface.AddComponent<Engine::Canvas>();
    }

    EnemyStatusView& Watch(EnemyView& enemy) {
        EnemyStatusView& view = EnemyStatusView::Create(&canvas->gameObject());
        view.SetEnemy(enemy);
        return view;
    }

    Engine::GraphicsSystem* graphics = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    glm::ivec2 size{0};
};

TEST_F(EnemyStatusLookTest, HurtEnemiesShowNumbersIconsAndStains) {
    const Color red(1.0f, 0.0f, 0.0f, 1.0f);
    EnemyView& elite = Spawn(EnemyKind::ZenkelElite);
    // Frames between the spawns spread the enemies out: by the first hit the elite has had 122
    // frames to walk, the camouflaged one 72 and the last two 2.
    RunFrames(50);
    EnemyView& camo = Spawn(EnemyKind::ZenkelCamo);
    RunFrames(70);
    EnemyView& fries = Spawn(EnemyKind::Fries);
    EnemyView& victim = Spawn(EnemyKind::Zenkel);
    RunFrames(2);
    Watch(elite);
    EnemyStatusView& camoView = Watch(camo);
    Watch(fries);
    elite.SetDebuff({DebuffKind::Burning, 10.0f, 0.5f});
    elite.SetDebuff({DebuffKind::Slow, 10.0f, 0.5f});
    camo.SetDebuff({DebuffKind::Poison, 10.0f, 0.5f});
    // Three plain hits come first and the critical one last, so its number is the freshest when
    // the frame is captured.
    for (int hit = 0; hit < 4; ++hit) {
        const glm::vec3 at = elite.transform().position() + glm::vec3(0.0f, 0.6f, -0.3f);
        elite.TakePhysicalDamage(hit == 3 ? 9.0f : 4.0f, AttackKind::Normal, at, nullptr, red, hit == 3);
        camo.TakePhysicalDamage(1.5f, AttackKind::Normal, camo.transform().position(), nullptr, red, false);
        RunFrames(3);
    }
    // The fake host draws outcomes from the global generator, so a fixed seed makes the dodges
    // below repeatable.
    Engine::Random::InitState(11);
    int misses = 0;
    auto counted = fries.OnMiss.Subscribe([&] { ++misses; });
    // Hits of no damage can be repeated until one is dodged without wearing the enemy down; the
    // loop ends only because this kind can dodge.
    while (misses == 0) {
        fries.TakePhysicalDamage(0.0f, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false);
    }
    // This blow kills, and only four frames follow, so the body is caught in the middle of its
    // fall. The victim has no status view.
    victim.TakePhysicalDamage(100.0f, AttackKind::Normal, victim.transform().position() + glm::vec3(0, 0, -1),
                              nullptr, red, false);
    RunFrames(4);

    // The interface's draw list has to be filled before RenderFrame for the numbers and icons to
    // be in the captured frame.
    Engine::UISystem::BuildDrawList(size.x, size.y, graphics->ui());
    graphics->RenderFrame();
    const Engine::Image frame = graphics->CaptureFrame();
    const auto file = std::filesystem::path(testing::TempDir()) / "enemy_status.png";
    ASSERT_TRUE(frame.SavePng(file));
    std::printf("enemy status: %s\n", file.c_str());

    // The critical number is yellow somewhere above the elite; the camouflaged one carries two icons.
    const glm::vec3 over = camera->WorldToScreenPoint(elite.transform().position() + glm::vec3(0, 1.6f, 0));
    int yellow = 0;
    // Searches a box 240 pixels wide and 160 high starting at the projected point, clipped to the
    // image at the sides and the top.
    for (int y = int(over.y); y < std::min(size.y, int(over.y) + 160); ++y) {
        for (int x = std::max(0, int(over.x) - 120); x < std::min(size.x, int(over.x) + 120); ++x) {
            const Color pixel = frame.GetPixel(x, y);
            // Low blue is what separates the number from white text and from the sand-coloured
            // ground, whose own blue is 0.7.
            yellow += pixel.r > 0.85f && pixel.g > 0.75f && pixel.b < 0.3f ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 30);
    EXPECT_TRUE(camoView.camoIcon->activeSelf());
    EXPECT_TRUE(camoView.poisionIcon->activeSelf());
}

}  // namespace
