/*
 * Draws baked figures through the real renderer and judges them by single pixels of the captured
 * frame. A test places figures and a camera, runs a counted number of frames so that the clips
 * reach a known pose, captures the picture and looks up the pixel under a world position. The
 * first test bakes its own small figure into a temporary asset root, while the second uses the
 * demo prefab with sun and ground. Timing rests on frames of a sixtieth of a second, so changed
 * frame counts move the poses that the pixel checks expect.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/VertexAnimationBake.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/GameComponents.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "tests/engine/animation/TestFigure.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Json = nlohmann::ordered_json;
using Project::CustomAnimationBakedAnimator;

// Draws baked figures on SDL's offscreen driver, as the game does headless.
class BakedAnimationDrawTest : public HeadlessTest {
protected:
    // Component types are registered before a test builds templates that name them. Skipping here
    // keeps the test body from running, so the tests use graphics without a null check.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::ReactiveSystem::Install(*app);
        Engine::AnimationSystem::Install(*app);
        Engine::RenderComponents::Register();
        Project::RegisterGameComponents();
        Engine::GraphicsOptions options;
        options.window.vsync = false;
        graphics = Engine::GraphicsSystem::Install(*app, options);
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be created (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
    }
    // The asset root outlives a single test, and BakeTestFigure moves it, so it is put back for
    // whichever test runs next.
    void TearDown() override {
        HeadlessTest::TearDown();
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    }
    // Bakes the fixture figure into a fresh asset root and makes that the root.
    void BakeTestFigure() {
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/animation");
        Engine::GameObject& figure = BuildTestFigure("Source");
        // The last argument is the frame rate at which the clips are sampled, 30 poses per second.
        const auto bake =
            Engine::VertexAnimationBake::Bake(figure, *figure.GetComponent<Engine::Animator>(), 30);
        // The source figure has to go, or it would be drawn among the baked ones and add draw
        // calls.
        Engine::GameObject::DestroyImmediate(&figure);
        // The folder carries the test's name so that tests do not share it, and it is emptied
        // first so that files of an earlier run cannot stand in for a failed save.
        const auto root =
            std::filesystem::path(testing::TempDir()) /
            (std::string("baked_draw_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::string error;
        ASSERT_TRUE(bake.Save(root, "Animations/Baked/Test", &error)) << error;
        Engine::Resources::SetRoot(root);
    }
    Engine::Camera& Camera(glm::vec3 position, glm::vec3 euler, Engine::Color background) {
        auto& object = Engine::GameObject::Create("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.backgroundColor = background;
        return camera;
    }
    // Projects through the main camera, so Camera must have been called first and must not have
    // moved since the frame was captured.
    Engine::Color PixelAt(const Engine::Image& frame, glm::vec3 world) const {
        const glm::vec3 screen = Engine::Camera::main()->WorldToScreenPoint(world);
        return frame.GetPixel(int(screen.x), int(screen.y));
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void Save(const Engine::Image& frame, const char* name) const {
        ASSERT_TRUE(frame.SavePng(std::filesystem::path(testing::TempDir()) / name));
    }

    Engine::GraphicsSystem* graphics = nullptr;
};

TEST_F(BakedAnimationDrawTest, FiftyBakedFiguresWalkInOneDrawCallAndPoseAsBaked) {
    BakeTestFigure();
    // Swing names a state to go back to and Walk does not, so Walk loops while Swing plays once
    // and hands over to it.
    const Json figure = Json::parse(R"({"name": "Baked", "components": [
        {"type": "CustomAnimationBakedAnimator", "bake": "Animations/Baked/Test", "_defaultAnimation": "Walk",
         "_bakedAnimationInfos": [{"TriggerKey": "Walk"},
                                  {"TriggerKey": "Swing", "TransitionBackKey": "Walk"}]}]})");
    std::vector<CustomAnimationBakedAnimator*> figures;
    for (int i = 0; i < 50; ++i) {
        auto& object = Engine::Templates::InstantiateJson(figure, nullptr, "Baked");
        // Five columns 6 apart and ten rows 3.5 apart: figure 1 stands at x 6, and figure 49 at
        // (24, 0, 31.5).
        object.transform().SetPosition({float(i % 5) * 6.0f, 0, float(i / 5) * 3.5f});
        figures.push_back(object.GetComponent<CustomAnimationBakedAnimator>());
    }
    // Looks straight down from a height of 40, so that x and z spread over the picture and the
    // black background keeps empty spots dark.
    Camera({12, 40, 16}, {90, 0, 0}, Engine::Color::black());
    // Started in the first frame: a quarter second later the leg box stands at x -1, half a second
    // after that at x 1.
    RunFrames(16);
    const Engine::Image quarter = graphics->CaptureFrame();
    // Fifty figures in a single call is only possible while they can be batched together; anything
    // that splits the batch raises this count.
    EXPECT_EQ(graphics->renderer().stats().drawCalls, 2) << "one instanced call and the post pass";
    RunFrames(30);
    const Engine::Image threeQuarters = graphics->CaptureFrame();
    Save(threeQuarters, "baked_walk.png");
    // The first and the last figure are checked, opposite corners of the grid, so a batch that
    // lost its per-figure positions would fail.
    for (glm::vec3 base : {glm::vec3(0, 0, 0), glm::vec3(24, 0, 31.5f)}) {
        EXPECT_GT(PixelAt(quarter, base + glm::vec3(-1, 0.5f, 0)).r, 0.3f);
        EXPECT_LT(PixelAt(quarter, base + glm::vec3(1, 0.5f, 0)).r, 0.05f);
        EXPECT_LT(PixelAt(threeQuarters, base + glm::vec3(-1, 0.5f, 0)).r, 0.05f);
        EXPECT_GT(PixelAt(threeQuarters, base + glm::vec3(1, 0.5f, 0)).r, 0.3f);
    }
    EXPECT_NE(quarter.rgba, threeQuarters.rgba);

    // One figure swings: its clip shares the walk's textures and call, the hand where the swing has it.
    figures[0]->ChangeAnimation("Swing");
    // 24 frames are 0.4 s, which is where the turn of 72 degrees comes from; sin 72° = 0.95 gives
    // the hand's x.
    RunFrames(24);
    EXPECT_EQ(graphics->renderer().stats().drawCalls, 2);
    const Engine::Image swing = graphics->CaptureFrame();
    Save(swing, "baked_swing.png");
    // 0.4 s in: the arm has turned 72 degrees, so the hand is at x -0.95 rather than above the arm.
    EXPECT_GT(PixelAt(swing, {-0.95f, 0.8f, 1.5f}).b, 0.3f);
    EXPECT_LT(PixelAt(swing, {0.3f, 1.5f, 1.5f}).b, 0.05f);
    EXPECT_GT(PixelAt(swing, {6, 1.5f, 1.5f}).b, 0.3f) << "the others still walk with the hand up";
    // 34 frames since the trigger, about 0.57 s, take the swing past its end, so the figure must
    // have returned to the walk by itself, still within the same batch.
    RunFrames(10);
    EXPECT_EQ(figures[0]->current()->TriggerKey, "Walk");
    EXPECT_EQ(graphics->renderer().stats().drawCalls, 2);
}

TEST_F(BakedAnimationDrawTest, TheDemoFigureWalksAttacksFlinchesAndFalls) {
    std::vector<CustomAnimationBakedAnimator*> figures;
    for (int i = 0; i < 4; ++i) {
        auto& object = Engine::Templates::Instantiate("Prefabs/Demo/BakedFigure");
        // The figures stand at x -3, -1, 1 and 3; the pixel and shadow checks below repeat this
        // formula.
        object.transform().SetPosition({float(i) * 2.0f - 3.0f, 0, 0});
        object.transform().SetEulerAngles({0, 200, 0});
        figures.push_back(object.GetComponent<CustomAnimationBakedAnimator>());
    }
    auto& sun = Engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Engine::Light>().shadows = true;
    auto& ground = Engine::GameObject::Create("Ground");
    ground.transform().SetLocalScale({12, 1, 8});
    ground.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(Engine::PrimitiveKind::Plane);
    ground.AddComponent<Engine::MeshRenderer>(
        std::make_shared<Engine::Material>("Standard", Engine::Color(0.45f, 0.65f, 0.35f)));
    Camera({0, 2.6f, -6.5f}, {14, 0, 0}, Engine::Color(0.6f, 0.78f, 0.93f));
    // The animators start in their first frame, so this one has to pass before another clip is
    // asked for.
    RunFrames(1);
    figures[3]->ChangeAnimation("Death");
    // The fall gets a head start: by the capture it has run 40 frames, about 0.67 s, while the
    // attack and the flinch are only 10 frames in and still upright.
    RunFrames(30);
    figures[1]->ChangeAnimation("Attack");
    figures[2]->ChangeAnimation("Damage_0");
    RunFrames(10);
    const Engine::Image frame = graphics->CaptureFrame();
    Save(frame, "baked_figures.png");
    // The three standing figures show their body where they stand; the fallen one does not.
    for (int i = 0; i < 4; ++i) {
        // Samples at a height of 0.8, where a standing body is in the way and a fallen one leaves
        // the scenery behind it visible.
        const Engine::Color body = PixelAt(frame, {float(i) * 2.0f - 3.0f, 0.8f, 0});
        if (i < 3) {
            EXPECT_GT(body.r, 0.8f) << figures[i]->current()->TriggerKey;
        } else {
            EXPECT_LT(body.r, 0.7f) << "fallen";
        }
    }
    // The baked poses cast shadows: the ground where the sun's ray through a body lands is darker.
    const glm::vec3 sunward = sun.transform().forward();
    // Reference for lit ground: the sun shines towards +z, so shadows fall behind the figures and
    // this spot in front of them stays open.
    const float open = PixelAt(frame, {0, 0, -2.5f}).g;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 centre(float(i) * 2.0f - 3.0f, 0.95f, 0);
        // Follows the ray from the body's centre until its height is 0. With the sun pitched 50
        // degrees the ray drops 0.77 per unit, so it takes 0.95 / 0.77, about 1.24 units. Relating
        // the result to the open ground keeps the check independent of the overall brightness.
        EXPECT_LT(PixelAt(frame, centre + sunward * (centre.y / -sunward.y)).g, open * 0.8f) << i;
    }
}

}  // namespace
