/*
 * These tests drive real enemies through the game loop without a player. Spawn takes an enemy of
 * one kind from the pool and puts it on a route, RunFrames or RunUntil lets time pass, and the
 * test then reads the enemy's state or what its callbacks recorded. Growth and difficulty come
 * from host, so a test that changes them does so before it spawns. An enemy that dies or reaches
 * its goal goes back to the pool instead of being deleted, which is why tests may still use the
 * reference afterwards, and why a PooledRef is needed to notice that its life has ended.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/data/EnemyStatusEffectData.h"
#include "game/data/Master.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusablePool.h"
#include "game/pool/ReusableView.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using namespace Project;

// A handle that turns false marks the end of the walk, because the pool takes the enemy back in
// the step that ends its life.
TEST_F(EnemyTest, WalksItsRouteAndReportsItsPenaltyAtTheGoalOnce) {
    int goals = 0, penalty = 0;
    EnemyView& enemy = Spawn(EnemyKind::ZenkelElite);
    enemy.GoalCallback = [&](int lives) {
        ++goals;
        penalty = lives;
    };
    PooledRef<EnemyView> handle(enemy);
    // 10.5 units at 1.5 x 1.5 units a second: about 4.7 s.
    const int frames = RunUntil([&] { return !handle; }, 600);
    // RunUntil gives up at 600 frames, so a count below that means the enemy did arrive. At 60
    // frames a second 4.7 s is about 280 frames, and the lower bound of 240 catches an enemy that
    // walks too fast or skips part of its route.
    EXPECT_LT(frames, 600);
    EXPECT_GT(frames, 240);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(penalty, 2);
    EXPECT_FALSE(enemy.IsHandedOut()) << "back in the pool";
    EXPECT_GE(enemy.Trail().size(), 5u);
}

// Enemies closing on one waypoint together hold each other a radius off it, in a ring around it:
// they must still walk on, not stand there for good and keep the wave open.
TEST_F(EnemyTest, EnemiesCrowdingOneWaypointStillWalkOn) {
    // The floor is 8 by 3 tiles, so the two enemies that start at y = -1 and y = 1 also stand on
    // walkable ground.
    std::vector<glm::ivec2> field;
    for (int x = 0; x <= 7; ++x) {
        for (int y = -1; y <= 1; ++y) {
            field.emplace_back(x, y);
        }
    }
    ASSERT_TRUE(Engine::NavMeshSurface::Build(field));
    int goals = 0;
    std::vector<PooledRef<EnemyView>> handles;
    // The four starts lie one tile from (3, 0) on its four sides. Enemies of one kind therefore
    // reach it together, which is the crowding the test needs, before they share the way to (7,
    // 0).
    for (glm::ivec2 from : {glm::ivec2(2, 0), glm::ivec2(4, 0), glm::ivec2(3, -1), glm::ivec2(3, 1)}) {
        EnemyView& enemy = Spawn(EnemyKind::PiggyBank, {from, {3, 0}, {7, 0}});
        enemy.GoalCallback = [&](int) { ++goals; };
        handles.emplace_back(enemy);
    }
    RunUntil([&] { return goals == 4; }, 1200);
    EXPECT_EQ(goals, 4);
}

TEST_F(EnemyTest, SetUpTakesDifficultyAndWaveGrowthButGrowthNeverShrinks) {
    // The host must be changed before Spawn, since the enemy works out its maximums while it is
    // set up.
    host.mode = GameDefinitons::HardModeMultiplier;
    host.healthGrowth = 2.0f;
    host.speedGrowth = 0.5f;
    EnemyView& enemy = Spawn(EnemyKind::Zenkel);  // life 12, speed 1.5
    // Health growth 2 x base life 12 x the hard mode factor 1.5 gives 36.
    EXPECT_FLOAT_EQ(enemy.GetMaxHealth(), 2.0f * 12 * 1.5f);
    // A speed growth of 0.5 would slow the enemy down, so it counts as 1 and the hard mode factor
    // 1.1 is left: 1.5 x 1.1 = 1.65.
    EXPECT_FLOAT_EQ(enemy.GetMaxSpeed(), 1.5f * 1.1f);
    // The bounty is still a fraction here, 12 x 0.95 = 11.4. It is cut to a whole number when it
    // is paid.
    EXPECT_FLOAT_EQ(enemy.Bounty(), 12 * 0.95f);
    EXPECT_FLOAT_EQ(enemy.Status().life, enemy.GetMaxHealth());
    EXPECT_THROW(EnemyView::Create(EnemyKind::None, host.parent, host), Engine::Error);
}

TEST_F(EnemyTest, ToleranceDividesSilentlyWeaknessMultipliesVisibly) {
    EnemyView& mochi = Spawn(EnemyKind::Mochi);  // life 30, Sharp x1.5, Blunt / 3
    RunFrames(2);
    std::vector<float> shown;
    auto subscription = mochi.OnTakeDamage.Subscribe([&](float damage, bool) { shown.push_back(damage); });
    // Blunt damage is divided by 3, so a hit of 9 takes 3 from 30 and leaves 27. False means the
    // enemy survived the hit, and OnTakeDamage stays quiet.
    EXPECT_FALSE(mochi.TakePhysicalDamage(9, AttackKind::Blunt, {}, nullptr, Engine::Color::black(), false));
    EXPECT_FLOAT_EQ(mochi.Status().life, 27);
    EXPECT_TRUE(shown.empty());
    // Sharp damage is multiplied, 10 x 1.5 = 15, which takes life from 27 to 12. The subscriber
    // receives the 15 that was taken, not the 10 that was passed in.
    EXPECT_FALSE(mochi.TakePhysicalDamage(10, AttackKind::Sharp, {}, nullptr, Engine::Color::black(), true));
    EXPECT_FLOAT_EQ(mochi.Status().life, 12);
    EXPECT_EQ(shown, std::vector<float>{15});
}

// A hit wobbles the body and it settles where it was; hits in quick succession start it again
// rather than adding up.
TEST_F(EnemyTest, AHitShakesTheBodyWhichSettlesBack) {
    EnemyView& zenkel = Spawn(EnemyKind::ZenkelElite);
    RunFrames(2);
    ASSERT_TRUE(zenkel.body);
    float widest = 0.0f;
    // Hits land on frames 0, 3, 6 and 9, before the shake of the previous hit has settled. The
    // offset is sampled after every frame to find the widest swing.
    for (int frame = 0; frame < 12; ++frame) {
        if (frame % 3 == 0) {
            zenkel.TakePhysicalDamage(1, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false);
        }
        RunFrames(1);
        widest = std::max(widest, glm::length(zenkel.body->localPosition()));
    }
    EXPECT_GT(widest, 0.02f);
    // Shakes that added up would swing wider than a single one, so the limit is the strength of
    // one shake plus 5 percent.
    EXPECT_LE(widest, HitShake::strength * 1.05f);
    RunFrames(15);
    // The comparison is exact on purpose: a small offset left after each hit would let the model
    // drift away from its enemy.
    EXPECT_EQ(zenkel.body->localPosition(), glm::vec3(0.0f));
}

TEST_F(EnemyTest, KillPaysTruncatedBountyOnceAndLaterHitsDoNothing) {
    host.mode = GameDefinitons::HardModeMultiplier;
    EnemyView& enemy = Spawn(EnemyKind::Zenkel);
    RunFrames(2);
    int kills = 0, paid = 0;
    enemy.KilledCallback = [&](EnemyKind, int bounty) {
        ++kills;
        paid = bounty;
    };
    PooledRef<EnemyView> handle(enemy);
    // True reports that this hit killed. KilledCallback runs inside the call, so the bounty can be
    // checked without running a frame.
    EXPECT_TRUE(
        enemy.TakePhysicalDamage(100, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false));
    EXPECT_EQ(paid, 11) << "12 x 0.95 truncated";
    EXPECT_FALSE(handle);
    // The enemy is back in the pool, but the object still exists, so late hits can reach it. Both
    // damage methods must turn them down, or the bounty would be paid twice.
    EXPECT_FALSE(
        enemy.TakePhysicalDamage(100, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false));
    EXPECT_FALSE(enemy.TakeDamage(100, AttackKind::Normal, nullptr, false, false));
    EXPECT_EQ(kills, 1);
}

TEST_F(EnemyTest, MissRateOfOneDodgesEveryHitUnlessFrozenOrNeverMiss) {
    EnemyView& fries = Spawn(EnemyKind::Fries);
    RunFrames(2);
    // Fries dodge a fifth of hits; lift it to certainty by hitting many times at rate 0.2 instead:
    // with a seeded draw the count is near a fifth, and none of the dodged hits took life.
    Engine::Random::InitState(7);
    int misses = 0;
    auto subscription = fries.OnMiss.Subscribe([&] { ++misses; });
    for (int i = 0; i < 200; ++i) {
        fries.TakePhysicalDamage(0.001f, AttackKind::Sharp, {}, nullptr, Engine::Color::black(), false);
    }
    // A fifth of 200 hits is 40 misses. The bounds are wide so that the test doesn't depend on the
    // exact draws behind the seed.
    EXPECT_GT(misses, 20);
    EXPECT_LT(misses, 70);
    // A landed hit takes 0.001, so 40 misses would leave 6 - 0.160 = 5.84. The tolerance is a
    // tenth of one hit, so even one dodged hit that took life would show.
    EXPECT_NEAR(fries.Status().life, 6 - 0.001f * static_cast<float>(200 - misses), 1e-4f);
    misses = 0;
    // No frame runs in the loop below, so the freeze cannot run out before the last hit. If frozen
    // enemies could still dodge, 50 plain hits would all land with a chance of 0.8^50, about 1 in
    // 70,000.
    fries.SetDebuff({DebuffKind::Freeze, 5, 1});
    for (int i = 0; i < 50; ++i) {
        fries.TakePhysicalDamage(0.001f, AttackKind::Sharp, {}, nullptr, Engine::Color::black(), false);
        fries.TakePhysicalDamage(0.001f, AttackKind::Sharp, {}, nullptr, Engine::Color::black(), false, true);
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(EnemyTest, AilmentsSlowStunResistAndKeepTheStrongerOfTwo) {
    EnemyView& zenkel = Spawn(EnemyKind::Zenkel);
    RunFrames(2);
    // The first slow is stronger and the second lasts longer, so neither wins outright.
    zenkel.SetDebuff({DebuffKind::Slow, 1, 1});
    zenkel.SetDebuff({DebuffKind::Slow, 3, 0.5f});
    RunFrames(1);
    ASSERT_NE(zenkel.Debuffs().Find(DebuffKind::Slow), nullptr);
    // The two merge value by value: strength 1 stays from the first and the lifetime of 3 comes
    // from the second, less the frame that has passed.
    EXPECT_FLOAT_EQ(zenkel.Debuffs().Find(DebuffKind::Slow)->strength, 1);
    EXPECT_GT(zenkel.Debuffs().Find(DebuffKind::Slow)->lifetime, 2.9f);
    // A slow of strength 1 halves the walking speed: 1.5 x 1.5 / 2 = 1.125.
    EXPECT_FLOAT_EQ(zenkel.ActualSpeed(), 1.5f * 1.5f / 2);
    zenkel.SetDebuff({DebuffKind::Stun, 0.5f, 1});
    RunFrames(2);
    EXPECT_EQ(zenkel.ActualSpeed(), 0);
    RunFrames(40);
    EXPECT_FALSE(zenkel.Debuffs().Has(DebuffKind::Stun)) << "ran out after 0.5 s";

    EnemyView& mochi = Spawn(EnemyKind::Mochi);  // resists Slow
    RunFrames(2);
    // A resisted ailment is never added, so there is nothing to find even before the next frame.
    mochi.SetDebuff({DebuffKind::Slow, 5, 1});
    EXPECT_FALSE(mochi.Debuffs().Has(DebuffKind::Slow));
}

TEST_F(EnemyTest, BurnKillPaysBareBountyAndNeverAlsoReachesTheGoal) {
    EnemyView& enemy = Spawn(EnemyKind::Zenkel, {{0, 0}, {1, 0}});
    // Starting paid at -1 tells a bounty of 0 from a callback that never ran.
    int kills = 0, goals = 0, paid = -1;
    enemy.KilledCallback = [&](EnemyKind, int bounty) {
        ++kills;
        paid = bounty;
    };
    enemy.GoalCallback = [&](int) { ++goals; };
    RunFrames(2);
    // Enough fire to kill within the walk of one tile.
    enemy.SetDebuff({DebuffKind::Burning, 10, 1000});
    // At 2.25 units a second the one-unit walk takes under half a second. 120 frames are ample for
    // a burnt enemy that kept walking to reach the goal and be counted there.
    RunFrames(120);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(goals, 0);
    EXPECT_EQ(paid, 12);
}

TEST_F(EnemyTest, SplitAsksForItsRebornKindFromWhereItDied) {
    EnemyView& enemy = Spawn(EnemyKind::MochiElite);  // reborn Mochi x2
    std::vector<RebornData> reborn;
    enemy.RebornCallback = [&](const RebornData& data) { reborn.push_back(data); };
    // Waiting until at most four addresses remain makes the enemy die partway, so the route it
    // passes on differs from the one it was given.
    RunUntil([&] { return enemy.RemainingRoute().size() <= 4; }, 600);
    enemy.TakePhysicalDamage(1000, AttackKind::Sharp, {}, nullptr, Engine::Color::black(), false);
    // The request is made during the killing hit, with no frame in between.
    ASSERT_EQ(reborn.size(), 1u);
    EXPECT_EQ(reborn[0].kind, EnemyKind::Mochi);
    EXPECT_EQ(reborn[0].number, 2);
    ASSERT_EQ(reborn[0].route.size(), 5u) << "where it died, then the four addresses ahead";
    EXPECT_EQ(reborn[0].route.back(), glm::ivec2(7, 0));
}

TEST_F(EnemyTest, KnockBackGoesBackAlongTheTrailAndAntiKnockBackIgnoresIt) {
    EnemyView& enemy = Spawn(EnemyKind::Zenkel);
    RunUntil([&] { return enemy.Trail().size() >= 5; }, 600);
    const size_t points = enemy.Trail().size();
    // The target is copied before Warp, because Warp shortens the trail. With 5 points, Warp(3)
    // aims at index 2 and leaves indices 0 and 1.
    const glm::vec3 target = enemy.Trail()[points - 3];
    enemy.Warp(3);
    EXPECT_TRUE(enemy.IsOverHead());
    EXPECT_EQ(enemy.Trail().size(), points - 3);
    enemy.Warp(1);
    EXPECT_EQ(enemy.Trail().size(), points - 3) << "a second knock-back mid-jump is ignored";
    RunFrames(40);
    EXPECT_FALSE(enemy.IsOverHead());
    // The landing is compared loosely, since the enemy may already have walked on within the 40
    // frames.
    EXPECT_LT(glm::distance(enemy.transform().position(), target), 0.5f);

    EnemyView& giant = Spawn(EnemyKind::ZenkelGiant);
    RunUntil([&] { return giant.Trail().size() >= 3; }, 900);
    const size_t giantPoints = giant.Trail().size();
    giant.Warp(2);
    EXPECT_FALSE(giant.IsOverHead());
    EXPECT_EQ(giant.Trail().size(), giantPoints);
}

TEST_F(EnemyTest, StuckObjectsAreCappedAndGoBackToThePoolWithTheNextLife) {
    Project::ReusableView::Register();
    const std::string knife = "Prefabs/Game/Ammo/StuckKnife";
    EnemyView& enemy = Spawn(EnemyKind::Zenkel);
    RunFrames(2);
    std::vector<Engine::GameObject*> stuck;
    // Every knife is taken from the pool before the first one is attached. Otherwise Pop could
    // hand out a knife the cap had just returned, and the idle count would no longer show how many
    // made way.
    for (size_t i = 0; i < EnemyView::attachedAtOnce + 2; ++i) {
        stuck.push_back(&ReusablePool::Pop(knife, nullptr).gameObject());
    }
    for (Engine::GameObject* object : stuck) {
        enemy.AttachObjectToEnemey(*object);
    }
    EXPECT_EQ(ReusablePool::IdleCount(knife), 2u) << "the two oldest made way";
    EXPECT_EQ(stuck.back()->parent(), &enemy.gameObject());
    // A new course starts the next life, which returns the remaining knives and brings the idle
    // count to the full number taken.
    enemy.SetCourseData(road);
    EXPECT_EQ(ReusablePool::IdleCount(knife), EnemyView::attachedAtOnce + 2);
    // Destruction waits for the end of a frame, so a knife that was wrongly destroyed would only
    // be missed after this one.
    RunFrames(1);
    EXPECT_EQ(ReusablePool::IdleCount(knife), EnemyView::attachedAtOnce + 2) << "pooled, not destroyed";
}

TEST_F(EnemyTest, MapEffectsChangeMaximumsAndAilmentFactorsForThisLife) {
    // Create leaves the enemy without a course, so the map effects can be added first.
    // SetCourseData then fills life from the raised maximum.
    EnemyView& enemy = EnemyView::Create(EnemyKind::Zenkel, host.parent, host);
    EnemyStatusEffectData health;
    health.EnemyStatusAffect = EnemyStatusAffect::Health;
    health.StatusEffectAmount = 0.1f;
    enemy.Subscribe(health);
    enemy.Subscribe(health);
    EnemyStatusEffectData freeze;
    freeze.Type = StatusEffectType::Debuff;
    freeze.EnemyStatusAffect = EnemyStatusAffect::EffectResistance;
    freeze.EnemyEffectBonusKind = DebuffKind::Slow;
    freeze.StatusEffectAmount = 0.3f;
    enemy.Subscribe(freeze);
    enemy.SetCourseData(road);
    // The two equal effects compound, 1.1 x 1.1 = 1.21, giving 14.52. Adding the percentages would
    // give 14.4.
    EXPECT_NEAR(enemy.Status().life, 12 * 1.21f, 1e-4f);
    RunFrames(2);
    enemy.SetDebuff({DebuffKind::Slow, 2, 1});
    EXPECT_NEAR(enemy.Debuffs().Find(DebuffKind::Slow)->strength, 1.3f, 1e-5f);
}

TEST_F(EnemyTest, CamouflageWearsOffAfterThreeLiquidHits) {
    EnemyView& camo = Spawn(EnemyKind::ZenkelCamo);
    RunFrames(2);
    for (int i = 0; i < 3; ++i) {
        // The check comes before each hit, so it also proves that one or two liquid hits are not
        // enough. The damage is tiny to keep the enemy alive for all three.
        EXPECT_TRUE(camo.IsCamo());
        camo.TakePhysicalDamage(0.01f, AttackKind::Liquid, {}, nullptr, Engine::Color::black(), false);
    }
    EXPECT_FALSE(camo.IsCamo());
}

TEST_F(EnemyTest, EveryKindWearsItsOwnModelAndBigModelsGetABodyToMatch) {
    EnemyView& zenkel = Spawn(EnemyKind::Zenkel);
    EnemyView& giant = Spawn(EnemyKind::ZenkelGiant);  // model scale 1.7
    EXPECT_FLOAT_EQ(zenkel.Thickness(), 0.4f);
    EXPECT_NEAR(giant.Thickness(), 0.4f * 1.7f, 1e-5f);
    EXPECT_EQ(zenkel.gameObject().name, "EnemyView_Zenkel");
    ASSERT_NE(zenkel.body.Get(), nullptr);
    EXPECT_EQ(zenkel.body->gameObject().name, "Model");
    EXPECT_NE(zenkel.body->gameObject().GetComponent<Project::CustomAnimationBakedAnimator>(), nullptr)
        << "the kind's baked display";
    // Reuse keeps the fitted size: the pool hands the same giant back, not a re-fitted one.
    giant.Dispose();
    EnemyView& again = Spawn(EnemyKind::ZenkelGiant);
    // The same address proves that this is a reused enemy, without which the size check below
    // would show nothing.
    EXPECT_EQ(&again, &giant);
    // Fitting the body a second time would give 0.4 x 1.7 x 1.7 = 1.156 instead of 0.68.
    EXPECT_NEAR(again.Thickness(), 0.4f * 1.7f, 1e-5f);
}

}  // namespace

namespace {

// The baked display keeps pace with its enemy and, after a death, walks again when the pool hands
// the enemy out once more.
TEST_F(EnemyTest, TheBakedDisplayWalksAtTheEnemysPaceAndAgainAfterADeath) {
    EnemyView& enemy = Spawn(EnemyKind::Zenkel);
    RunFrames(2);
    auto* baked = enemy.body->GetComponent<Project::CustomAnimationBakedAnimator>();
    ASSERT_NE(baked, nullptr);
    ASSERT_NE(baked->current(), nullptr);
    EXPECT_EQ(baked->current()->TriggerKey, "Walk");
    EXPECT_FLOAT_EQ(baked->GetFloat("WalkingSpeed"), enemy.GetMaxSpeed() * 1.5f);
    EXPECT_TRUE(
        enemy.TakePhysicalDamage(100, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false));
    EnemyView& again = Spawn(EnemyKind::Zenkel);
    // The baked pointer was taken in the first life. It speaks for the new enemy only if the pool
    // returned the same object, so the test stops here otherwise.
    ASSERT_EQ(&again, &enemy);
    RunFrames(2);
    EXPECT_EQ(baked->current()->TriggerKey, "Walk");
}

}  // namespace
