/*
 * Guards the baked enemy animations kept among the assets against drifting from their sources. One
 * test walks through the enemy kinds, checks what each stored bake records about its origin, then
 * bakes the model again and compares the two pixel by pixel. The other bakes one model twice and
 * compares the written files byte by byte, which is what makes a re-bake without changes leave no
 * trace. Neither needs a picture, so the runtime is installed without graphics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/VertexAnimationBake.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/resources/Templates.h"
#include "game/GameComponents.h"
#include "game/data/EnemyKind.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "tests/support/HeadlessTest.h"

namespace {

class BakedEnemyTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        // Without graphics no context is needed, so these tests run where the drawing tests are
        // skipped.
        options.graphics = false;
        Engine::EngineRuntime::Install(*app, options);
        Project::RegisterGameComponents();
    }
};

// Each kind's baked display plays the shared enemy clips from a bake of its own model, made from
// the sources as they are now (tools/bake/bake_enemies.sh re-bakes), posed where the model stands
// so the two displays swap, and small enough for a thousand on the board.
TEST_F(BakedEnemyTest, EveryKindHasAFreshBakeOfItsModel) {
    const auto controller = Engine::AnimatorController::Load("Animations/Enemy/Enemy");
    for (const auto& member : Project::EnumMembers<Project::EnemyKind>::list) {
        // None stands for no enemy and has no display to check.
        if (member.value == Project::EnemyKind::None) {
            continue;
        }
        const std::string kind(member.name);
        Engine::GameObject& display = Engine::Instantiate("Prefabs/Game/Enemy/Baked/" + kind);
        const auto* animator = display.GetComponent<Project::CustomAnimationBakedAnimator>();
        ASSERT_NE(animator, nullptr) << kind;
        const auto& bake = *animator->bake();
        // Fatal, because the checks below read through inputs.
        ASSERT_TRUE(bake.inputs) << kind << ": the bake records no sources";
        EXPECT_EQ(bake.inputs->templatePath, "Prefabs/Game/Enemy/Models/" + kind);
        // The stored hash dates from the time of the bake and Hash() is worked out now, so an
        // edited source shows up as a difference.
        EXPECT_EQ(bake.inputsHash, bake.inputs->Hash())
            << "Animations/Baked/Enemy/" << kind << " is stale: run tools/bake/bake_enemies.sh";
        EXPECT_LE(bake.vertexCount, 800) << kind;
        // The shared enemy clips; a display lacking one of them could not play that state.
        for (const char* clip : {"Walk", "Attack", "Damage_0", "Damage_1", "Damage_2", "Damage_3", "Death"}) {
            EXPECT_NE(bake.Find(clip), nullptr) << kind << " lacks " << clip;
        }

        Engine::GameObject& model = Engine::Instantiate(bake.inputs->templatePath);
        // The bake is made in the model's own frame, so the display takes over the model's size.
        EXPECT_EQ(display.transform().localScale(), model.transform().localScale()) << kind;
        auto& live = model.AddComponent<Engine::Animator>();
        live.SetController(controller);
        // Uses the frame rate and coarseness recorded in the stored bake, so that a difference can
        // only come from the sources or the baking code and not from other settings.
        const auto fresh =
            Engine::VertexAnimationBake::Bake(model, live, bake.inputs->framesPerSecond, bake.inputs->coarse);
        // A column of the position texture is one vertex, so with unequal counts the comparison
        // below would pair different vertices.
        ASSERT_EQ(fresh.vertexCount, bake.vertexCount) << kind;
        // Every stored pose is the fresh one, to the textures' 8-bit steps.
        float worst = 0;
        for (const auto& clip : fresh.clips) {
            const auto* kept = bake.Find(clip.name);
            // Equal frame counts keep the row loop within both clips.
            ASSERT_EQ(clip.frames, kept->frames) << kind << " " << clip.name;
            const Engine::Image& now = clip.positions->pixels();
            const Engine::Image& stored = kept->positions->pixels();
            for (int row = 0; row < clip.frames; ++row) {
                for (int v = 0; v < now.width; ++v) {
                    // All clips share one texture, each with its own block of rows. Frame 3 of a
                    // clip whose block begins at row 20 is row 23. Each side adds its own
                    // firstRow, so a clip may sit at a different place in the two textures.
                    const Engine::Color a = now.GetPixel(v, clip.firstRow + row),
                                        b = stored.GetPixel(v, kept->firstRow + row);
                    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                }
            }
        }
        // A channel may be off by one 8-bit step, 1/255, but not by two. The worst value over all
        // clips is checked once, which gives one message per kind rather than one per pixel.
        EXPECT_LE(worst, 1.5f / 255.0f) << kind;
        // Both objects go before the next kind, so the scene does not fill up over the loop.
        Engine::GameObject::DestroyImmediate(&model);
        Engine::GameObject::DestroyImmediate(&display);
    }
}

// Re-baking unchanged sources writes the same bytes, so bakes only change in history when their
// sources do.
TEST_F(BakedEnemyTest, BakingTwiceWritesIdenticalFiles) {
    const auto root = std::filesystem::path(testing::TempDir()) / "baked_enemy_twice";
    // Leftovers of an earlier run would be compared and counted as well.
    std::filesystem::remove_all(root);
    for (const char* run : {"a", "b"}) {
        // Each run starts from a newly made model, so nothing the first bake did to its model can
        // carry over.
        Engine::GameObject& model = Engine::Instantiate("Prefabs/Game/Enemy/Models/ZenkelElite");
        auto& animator = model.AddComponent<Engine::Animator>();
        animator.SetController(Engine::AnimatorController::Load("Animations/Enemy/Enemy"));
        const auto bake = Engine::VertexAnimationBake::Bake(model, animator, 20, true);
        std::string error;
        ASSERT_TRUE(bake.Save(root / run, "Enemy", &error)) << error;
        Engine::GameObject::DestroyImmediate(&model);
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "a")) {
        // Binary mode keeps line endings untranslated, so the comparison is of the real bytes.
        std::ifstream a(entry.path(), std::ios::binary),
            b(root / "b" / entry.path().filename(), std::ios::binary);
        const std::string first((std::istreambuf_iterator<char>(a)), {}),
            second((std::istreambuf_iterator<char>(b)), {});
        // Also catches a file that is missing from the second run: it reads as empty, and so
        // differs from a first one that is not.
        EXPECT_FALSE(first.empty()) << entry.path();
        EXPECT_EQ(first, second) << entry.path().filename();
        ++files;
    }
    EXPECT_EQ(files, 3u) << "the JSON and the two textures all clips share";
}

}  // namespace
