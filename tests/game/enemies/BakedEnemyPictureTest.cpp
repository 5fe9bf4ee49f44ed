/*
 * Compares two ways of showing the same enemies: the part-by-part models posed by the live
 * animator, and the baked displays posed through their material. Both sets are placed on the same
 * grid under the same camera, one after the other, and each is captured. Each picture is reduced
 * to a mask of figure pixels, and the overlap of the two masks decides the test. The poses are
 * frozen at chosen points of each clip, so the frames run before a capture do not change them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Templates.h"
#include "game/GameComponents.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Engine::GameObject;

// Each name must exist as a template both under Enemy/Baked and under Enemy/Models.
const char* const kKinds[] = {"Zenkel", "Egg", "Mochi", "MilkShake", "Dish", "Doll", "PiggyBank", "Airship"};
constexpr float kSpacing = 2.2f;

// Baked enemies at 1600 x 720 beside their part-by-part models. Set ZENKEL_ENEMY_PICTURES to a
// folder to keep the pictures.
class BakedEnemyPictureTest : public HeadlessTest {
protected:
    // The scene is built only after the runtime is installed. If there is no context, the skip
    // returns early and the test body, which uses graphics unchecked, does not run.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphicsOptions.window.vsync = false;
        graphics = Engine::EngineRuntime::Install(*app, options);
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be made (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
        Project::RegisterGameComponents();
        auto& sun = GameObject::Create("Sun");
        sun.transform().SetEulerAngles({50, -30, 0});
        sun.AddComponent<Engine::Light>().shadows = true;
        auto& ground = GameObject::Create("Ground");
        ground.transform().SetLocalScale({26, 1, 14});
        ground.AddComponent<Engine::MeshFilter>().mesh =
            Engine::Primitives::Get(Engine::PrimitiveKind::Plane);
        ground.AddComponent<Engine::MeshRenderer>(
            std::make_shared<Engine::Material>("Standard", Engine::Color(0.5f, 0.72f, 0.38f)));
        auto& camera = GameObject::Create("Camera");
        camera.transform().SetPosition({0, 3.4f, -8.0f});
        camera.transform().SetEulerAngles({20, 0, 0});
        camera.AddComponent<Engine::Camera>().backgroundColor = Engine::Color(0.6f, 0.78f, 0.93f);
    }
    // Subtracting 3.5 centres the eight columns: column 0 lies at x -7.7 and column 7 at 7.7.
    static glm::vec3 Spot(int column, float row) { return {(float(column) - 3.5f) * kSpacing, 0, row}; }
    // A baked display of `kind`, once started, stood still at `phase` (0 to 1) through the clip
    // `trigger` starts.
    static GameObject& Baked(const std::string& kind, glm::vec3 at) {
        GameObject& display = Engine::Instantiate("Prefabs/Game/Enemy/Baked/" + kind);
        display.transform().SetPosition(at);
        display.transform().SetEulerAngles({0, 160, 0});
        return display;
    }
    static void Pose(GameObject& display, const char* trigger, float phase) {
        auto* animator = display.GetComponent<Project::CustomAnimationBakedAnimator>();
        // Must come first, since changing the clip writes _DT and _Length itself and would undo
        // the two values set next.
        animator->ChangeAnimation(trigger);
        animator->material()->SetFloat("_DT", phase);
        // A length of -1 stops the shader's clock, and _DT is then taken as the phase itself
        // instead of a start time.
        animator->material()->SetFloat("_Length", -1);
    }
    // The part-by-part model of `kind` posed by the same clip at the same point.
    static GameObject& Parts(const std::string& kind, const char* state, float phase, glm::vec3 at) {
        GameObject& model = Engine::Instantiate("Prefabs/Game/Enemy/Models/" + kind);
        model.transform().SetPosition(at);
        model.transform().SetEulerAngles({0, 160, 0});
        auto& animator = model.AddComponent<Engine::Animator>();
        animator.SetController(Engine::AnimatorController::Load("Animations/Enemy/Enemy"));
        const auto& clip = *animator.controller()->states[animator.controller()->FindState(state)].clip;
        // Phase runs from 0 to 1 while Sample takes seconds, hence the factor: phase 1 is the end
        // of the clip.
        animator.Sample(clip, clip.length * phase);
        // An enabled animator would play on during the frames that Frame runs and move the model
        // out of the sampled pose.
        animator.SetEnabled(false);
        return model;
    }
    Engine::Image Frame(const char* name) {
        RunFrames(2);
        Engine::Image frame = graphics->CaptureFrame();
        if (const char* keep = std::getenv("ZENKEL_ENEMY_PICTURES")) {
            frame.SavePng(std::filesystem::path(keep) / name);
        }
        return frame;
    }
    // Pixels that are not sky or ground.
    static std::vector<bool> Figure(const Engine::Image& frame) {
        std::vector<bool> mask(size_t(frame.width) * frame.height);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Engine::Color c = frame.GetPixel(x, y);
                const bool sky = c.b > 0.8f && c.r < 0.7f && c.g > 0.7f;
                const bool ground = c.g > c.r && c.g > c.b && c.r < 0.55f && c.b < 0.45f;
                // Row by row, the same layout in both masks, which lets the test compare them
                // index by index.
                mask[size_t(y) * frame.width + x] = !sky && !ground;
            }
        }
        return mask;
    }

    Engine::GraphicsSystem* graphics = nullptr;
};

// Each kind's baked display stands where its model stands, in the same size and facing, through
// the walk, attack, flinch and fall: the figures' outlines nearly coincide.
TEST_F(BakedEnemyPictureTest, BakedEnemiesLookLikeTheirModelsInEveryClip) {
    struct Clip {
        const char* state;
        float phase;
        float row;
    };
    // One row per pose. The names serve twice, as controller states for the models and as trigger
    // keys for the baked displays, and Death is held at its very end.
    const Clip poses[] = {{"Walk", 0.25f, 3}, {"Attack", 0.42f, 1}, {"Damage_3", 0.3f, -1}, {"Death", 1, -3}};
    std::vector<GameObject*> shown;
    for (int column = 0; column < int(std::size(kKinds)); ++column) {
        for (const Clip& pose : poses) {
            shown.push_back(&Parts(kKinds[column], pose.state, pose.phase, Spot(column, pose.row)));
        }
    }
    const auto parts = Figure(Frame("enemies-parts.png"));
    for (GameObject* object : shown) {
        // The models leave at once, as the baked displays take the same spots and would otherwise
        // be drawn together with them.
        GameObject::DestroyImmediate(object);
    }
    std::vector<std::pair<GameObject*, const Clip*>> displays;
    for (int column = 0; column < int(std::size(kKinds)); ++column) {
        for (const Clip& pose : poses) {
            // The loop variable is a reference, so this address points into poses, which outlives
            // the list.
            displays.emplace_back(&Baked(kKinds[column], Spot(column, pose.row)), &pose);
        }
    }
    // The displays have to start before they are posed, because starting plays their default clip
    // and would overwrite the pose.
    RunFrames(1);
    for (const auto& [display, pose] : displays) {
        Pose(*display, pose->state, pose->phase);
    }
    const Engine::Image frame = Frame("enemies-baked.png");
    const auto baked = Figure(frame);
    size_t both = 0, either = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Counts the pixels covered in both pictures, and below those covered in at least one.
        both += parts[i] && baked[i];
        either += parts[i] || baked[i];
    }
    // At 1600 x 720 this asks for more than 23040 figure pixels. Two empty pictures would
    // otherwise agree perfectly, and the division below would be by zero.
    ASSERT_GT(either, size_t(frame.width) * frame.height / 50) << "the figures show";
    // Two outlines of 1000 pixels that share 920 cover 1080 together and score 0.852, just enough.
    EXPECT_GT(double(both) / double(either), 0.85) << "outlines of baked and part-by-part figures";
}

}  // namespace
