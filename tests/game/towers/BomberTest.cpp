#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/battle/SkillView_TomatoBomb.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

// Bombers on the exercise board: what they throw, where it lands and what it deals.
class BomberTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        Engine::AnimationSystem::Install(*app);
    }

    std::vector<SkillView_TomatoBomb*> Bombs(GameView& battle) {
        std::vector<SkillView_TomatoBomb*> live;
        for (auto* bomb : battle.gameObject().GetComponentsInChildren<SkillView_TomatoBomb>(true)) {
            if (!bomb->disposed()) {
                live.push_back(bomb);
            }
        }
        return live;
    }

    // Runs until the first bomb is out; empty when none came within `frames`.
    Engine::Ref<SkillView_TomatoBomb> FirstBomb(GameView& battle, int frames) {
        RunUntil([&] { return !Bombs(battle).empty(); }, frames);
        const auto bombs = Bombs(battle);
        return Engine::Ref<SkillView_TomatoBomb>(bombs.empty() ? nullptr : bombs.front());
    }

    // A quiet wave whose first throws (made while the wave's own enemy came out) are cleared away.
    void StartBombingWave(GameView& battle) {
        StartQuietWave(battle);
        for (SkillView_TomatoBomb* bomb : Bombs(battle)) {
            bomb->Dispose();
        }
    }

    static bool Gone(const Engine::Ref<SkillView_TomatoBomb>& bomb) { return !bomb || bomb->disposed(); }

    static bool OnTile(glm::vec3 point, glm::ivec2 tile) {
        return glm::distance(glm::vec2(point.x, point.z), glm::vec2(tile) * 1.5f) < 1e-3f;
    }
};

TEST_F(BomberTest, ThrowsItsStrengthOntoARouteTileInReachWhereTheBombLandsAndWaits) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& bomber = Place(battle, "Bomber", at, {"Bomber_Damage1"});
    const glm::vec3 from = bomber.transform().position();
    StartBombingWave(battle);
    Engine::Ref<SkillView_TomatoBomb> bomb = FirstBomb(battle, 300);
    ASSERT_TRUE(bomb);
    EXPECT_FLOAT_EQ(bomb->Strength(), bomber.Attributes().strength);
    EXPECT_FALSE(bomb->Floating());
    // It leaves from the bomber and is in the air a moment later.
    EXPECT_LT(glm::distance(bomb->transform().position(), from), 1.0f);
    RunFrames(6);
    ASSERT_FALSE(Gone(bomb));
    EXPECT_GT(bomb->transform().position().y, 0.3f);
    RunFrames(30);
    const glm::ivec2 tile = VectorExtensions::ToVector2InYPlaneScaled(bomb->transform().position());
    EXPECT_TRUE(OnTile(bomb->transform().position(), tile));
    EXPECT_NEAR(bomb->transform().position().y, 0.0f, 1e-3f);
    const auto& route = battle.Terrain().walkables;
    EXPECT_NE(std::find(route.begin(), route.end(), tile), route.end());
    EXPECT_LT(glm::distance(glm::vec2(tile) * 1.5f, glm::vec2(at) * 1.5f), 1.5f * bomber.Attributes().radius);
    // Waiting on its tile, it ripens: untouched, it is still there two seconds on.
    RunFrames(120);
    EXPECT_FALSE(Gone(bomb));
    EXPECT_GT(bomb->Age(), 1.5f);
}

// The throw moves the model alone: the container, where a lunge would move, stays at rest between
// throws and after them, so the next bomb leaves from the same place.
TEST_F(BomberTest, TheContainerIsAtRestAfterEveryThrow) {
    GameView& battle = Battle(5000);
    TowerView& bomber = Place(battle, "Bomber", battle.Terrain().foundations[0], {"Bomber_Speed1"});
    ASSERT_TRUE(bomber.container);
    StartBombingWave(battle);
    int throws = 0;
    bool wasThrowing = false;
    for (int frame = 0; frame < 600 && throws < 3; ++frame) {
        RunFrames(1);
        const bool throwing = bomber.Animators().front()->IsInState("Throw");
        if (wasThrowing && !throwing) {
            ++throws;
            RunFrames(12);
            EXPECT_EQ(bomber.container->localPosition(), glm::vec3(0.0f)) << "after throw " << throws;
        }
        wasThrowing = throwing;
    }
    EXPECT_EQ(throws, 3);
}

TEST_F(BomberTest, ABomberWithNoRouteInReachOrSoldBeforeItsThrowThrowsNothing) {
    GameView& battle = Battle(5000);
    const auto& foundations = battle.Terrain().foundations;
    TowerView& lonely = Place(battle, "Bomber", foundations[0]);
    lonely.FindTilesAround = [](glm::ivec2, float) { return std::vector<glm::ivec2>(); };
    TowerView& seller = Place(battle, "Bomber", foundations[1]);
    StartBombingWave(battle);
    // The second one is sold between the start of its throw and the bomb leaving its hand.
    RunUntil([&] { return seller.Animators().front()->IsInState("Throw"); }, 300);
    ASSERT_TRUE(Run("sell " + At(foundations[1])));
    RunFrames(120);
    EXPECT_TRUE(Bombs(battle).empty());
}

struct TouchCase {
    std::vector<std::string> levels;  // upgrades of the bomber, the last one throwing
    EnemyKind enemy;
    float weakness;  // what the enemy takes of a plain hit
    bool bursts;
};

class BombTouchTest : public BomberTest, public ::testing::WithParamInterface<TouchCase> {};

// Touched fresh, a bomb deals 30 % of its strength to the one that touched it and a tenth of that to
// all around, once, however many stand on it.
TEST_P(BombTouchTest, GoesOffOnceOnTheFirstEnemyItMayMeet) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& bomber = Place(battle, "Bomber", at, GetParam().levels);
    const float strength = bomber.Attributes().strength;
    StartBombingWave(battle);
    Engine::Ref<SkillView_TomatoBomb> bomb = FirstBomb(battle, 300);
    ASSERT_TRUE(bomb);
    RunFrames(30);
    ASSERT_FALSE(Gone(bomb));
    ASSERT_TRUE(Run("sell " + At(at)));
    const glm::ivec2 tile = VectorExtensions::ToVector2InYPlaneScaled(bomb->transform().position());
    const auto crowd = Crowd(battle, tile, GetParam().enemy, 2);
    const float maturity = std::clamp(bomb->Age() / SkillView_TomatoBomb::matureTime, 0.0f, 1.0f);
    const float hit = strength * (maturity * 0.7f + 0.3f);
    RunFrames(20);
    EXPECT_EQ(Gone(bomb), GetParam().bursts);
    const float first = Lost(*crowd[0]);
    const float second = Lost(*crowd[1]);
    if (GetParam().bursts) {
        const float taken = hit * GetParam().weakness;
        EXPECT_NEAR(first + second, taken * 1.2f, 0.01f * strength);
        EXPECT_NEAR(std::max(first, second), taken * 1.1f, 0.01f * strength);
    } else {
        EXPECT_EQ(first + second, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BombTouchTest,
    ::testing::Values(TouchCase{{"Bomber_Damage1"}, EnemyKind::ZenkelGiant, 1.0f, true},
                      TouchCase{{}, EnemyKind::MilkShake, 1.5f, false},
                      TouchCase{{"Bomber_Speed1", "Bomber_Float1"}, EnemyKind::MilkShake, 1.5f, true}));

TEST_F(BomberTest, ABombLeftAtTheWavesEndGoesWithTheNextIntervalWithoutABlast) {
    GameView& battle = Start(
        Context({Group(EnemyKind::BossZenkel, 1), Separator(), Group(EnemyKind::BossZenkel, 1)}, 10, 5000));
    const glm::ivec2 at = battle.Terrain().foundations[0];
    Place(battle, "Bomber", at);
    StartBombingWave(battle);
    Engine::Ref<SkillView_TomatoBomb> bomb = FirstBomb(battle, 300);
    ASSERT_TRUE(bomb);
    RunFrames(30);
    ASSERT_TRUE(Run("sell " + At(at)));
    const glm::ivec2 tile = VectorExtensions::ToVector2InYPlaneScaled(bomb->transform().position());
    battle.EndWave();
    ASSERT_EQ(battle.State.Value(), GameState::Interval);
    EXPECT_TRUE(Gone(bomb));
    // Nothing burst: an enemy on its tile in the next wave is untouched.
    StartQuietWave(battle);
    EnemyView& passer = *Crowd(battle, tile, EnemyKind::ZenkelGiant, 1).front();
    RunFrames(20);
    EXPECT_EQ(Lost(passer), 0.0f);
}

}  // namespace
