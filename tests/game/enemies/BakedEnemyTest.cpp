#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
        if (member.value == Project::EnemyKind::None) {
            continue;
        }
        const std::string kind(member.name);
        Engine::GameObject& display = Engine::Instantiate("Prefabs/Game/Enemy/Baked/" + kind);
        const auto* animator = display.GetComponent<Project::CustomAnimationBakedAnimator>();
        ASSERT_NE(animator, nullptr) << kind;
        const auto& bake = *animator->bake();
        ASSERT_TRUE(bake.inputs) << kind << ": the bake records no sources";
        EXPECT_EQ(bake.inputs->templatePath, "Prefabs/Game/Enemy/Models/" + kind);
        EXPECT_EQ(bake.inputsHash, bake.inputs->Hash())
            << "Animations/Baked/Enemy/" << kind << " is stale: run tools/bake/bake_enemies.sh";
        EXPECT_LE(bake.vertexCount, 800) << kind;
        for (const char* clip : {"Walk", "Attack", "Damage_0", "Damage_1", "Damage_2", "Damage_3", "Death"}) {
            EXPECT_NE(bake.Find(clip), nullptr) << kind << " lacks " << clip;
        }

        Engine::GameObject& model = Engine::Instantiate(bake.inputs->templatePath);
        auto& live = model.AddComponent<Engine::Animator>();
        live.SetController(controller);
        const auto fresh =
            Engine::VertexAnimationBake::Bake(model, live, bake.inputs->framesPerSecond, bake.inputs->coarse);
        ASSERT_EQ(fresh.vertexCount, bake.vertexCount) << kind;
        // Every stored pose is the fresh one, to the textures' 8-bit steps.
        float worst = 0;
        for (const auto& clip : fresh.clips) {
            const Engine::Image& now = clip.positions->pixels();
            const Engine::Image& stored = bake.Find(clip.name)->positions->pixels();
            ASSERT_EQ(now.height, stored.height) << kind << " " << clip.name;
            for (int row = 0; row < now.height; ++row) {
                for (int v = 0; v < now.width; ++v) {
                    const Engine::Color a = now.GetPixel(v, row), b = stored.GetPixel(v, row);
                    worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                }
            }
        }
        EXPECT_LE(worst, 1.5f / 255.0f) << kind;
        Engine::GameObject::DestroyImmediate(&model);
        Engine::GameObject::DestroyImmediate(&display);
    }
}

}  // namespace
