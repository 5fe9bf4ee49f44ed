/*
 * Checks which pooled effects show up under a parent, how long they stay and whom they serve.
 * Effects start either through an enemy (a kill or a Freeze) or straight from the view. The
 * fixture then runs frames, and the tests read back effect names, a pooled handle or the enemy's
 * speed. Being found in the hierarchy is not enough for LiveEffects: an effect counts while it is
 * handed out.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/enemies/EffectView.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace {

using namespace Project;

std::vector<std::string> LiveEffects(Engine::GameObject& parent) {
    std::vector<std::string> names;
    for (auto* effect : parent.GetComponentsInChildren<EffectView>()) {
        if (effect->IsHandedOut()) {
            names.push_back(effect->gameObject().name);
        }
    }
    return names;
}

TEST_F(EnemyTest, KillsLeaveACoinAndADeathEffectAndPiggyBanksAHeapOfCoins) {
    for (EnemyKind kind : {EnemyKind::Zenkel, EnemyKind::PiggyBank}) {
        EnemyView& enemy = Spawn(kind);
        RunFrames(2);
        enemy.TakePhysicalDamage(1e6f, AttackKind::Normal, {}, nullptr, Engine::Color::black(), false, true);
    }
    RunFrames(31);  // the bodies tumble for half a second, then burst
    auto live = LiveEffects(*host.parent);
    // The names come in hierarchy order, and vector equality depends on order, so they are sorted
    // first; duplicates stay, which is how the two deaths are told from one.
    std::sort(live.begin(), live.end());
    EXPECT_EQ(live, (std::vector<std::string>{"EffectView_Coin", "EffectView_Death", "EffectView_Death",
                                              "EffectView_MassCoin"}));
}

struct LifetimeCase {
    float speed;
    int framesAlive;
};

class EffectLifetimeTest : public EnemyTest, public ::testing::WithParamInterface<LifetimeCase> {};

// The coin shows for 0.8 s of game time: 48 frames at speed 1, 24 at speed 2, for ever while paused.
TEST_P(EffectLifetimeTest, LastsItsDurationInGameTime) {
    Engine::Time::timeScale = GetParam().speed;
    EffectView& coin = EffectView::Create("Coin", host.parent, glm::vec3(0.0f));
    PooledRef<EffectView> handle(coin);
    // The handle turns false once the coin is back in the pool. At speed 0 that never happens, so
    // the limit of 200 is itself the expected result.
    const int frames = RunUntil([&] { return !handle; }, 200);
    // The time scale is global, so it is restored before the check and later tests start at normal
    // speed.
    Engine::Time::timeScale = 1.0f;
    EXPECT_NEAR(frames, GetParam().framesAlive, 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, EffectLifetimeTest,
                         ::testing::Values(LifetimeCase{1.0f, 49}, LifetimeCase{2.0f, 25},
                                           LifetimeCase{0.0f, 200}));

TEST_F(EnemyTest, FreezeEffectEndsWithTheAilmentAndAStaleOneIsLeftToItsNewOwner) {
    EnemyView& first = Spawn(EnemyKind::Zenkel);
    EnemyView& second = Spawn(EnemyKind::Zenkel);
    RunFrames(2);
    // Half a second is about 30 frames, so the 2 + 40 frames run below outlast it, while the
    // second enemy's 5 s Freeze is still going.
    first.SetDebuff({DebuffKind::Freeze, 0.5f, 1});
    RunFrames(2);
    ASSERT_EQ(LiveEffects(first.gameObject()), std::vector<std::string>{"EffectView_Freeze"});
    EXPECT_EQ(first.ActualSpeed(), 0.0f);
    // The effect goes back early (as if its own time ran out) and now serves the second enemy.
    EffectView* effect = first.gameObject().GetComponentInChildren<EffectView>();
    // The first enemy is still frozen here and may still refer to this effect; the pool hands the
    // same object to the second enemy, which the assertion below confirms.
    effect->Dispose();
    second.SetDebuff({DebuffKind::Freeze, 5, 1});
    ASSERT_EQ(second.gameObject().GetComponentInChildren<EffectView>(), effect);
    RunFrames(40);
    EXPECT_FALSE(first.Debuffs().Has(DebuffKind::Freeze));
    EXPECT_TRUE(effect->IsHandedOut()) << "the first enemy's thaw left the second one's effect alone";
    EXPECT_EQ(second.gameObject().GetComponentInChildren<EffectView>(), effect);

    EnemyView& boss = Spawn(EnemyKind::BossZenkel);  // resists Freeze
    RunFrames(2);
    boss.SetDebuff({DebuffKind::Freeze, 5, 1});
    RunFrames(2);
    EXPECT_TRUE(LiveEffects(boss.gameObject()).empty());
    EXPECT_GT(boss.ActualSpeed(), 0.0f);
}

}  // namespace
