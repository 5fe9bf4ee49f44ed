/*
 * Checks that a unit's animator idles while no wave runs and enters its attack state once the unit
 * fires. Each family is placed on the same foundation, aimed if it needs that, and given one
 * frozen giant on the route beside it. The wave's own enemy is switched off, so the animation must
 * come from an attack on that giant or its tile.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

struct ClipCase {
    const char* kind;
    const char* attack;  // the state its animators enter when it fires
};

class UnitClipsTest : public TowerTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Comes after the base set-up, which provides the application that the system is installed
        // on.
        Engine::AnimationSystem::Install(*app);
    }
};

TEST_P(UnitClipsTest, IdlesBetweenWavesAndPlaysItsAttackWhenItFires) {
    GameView& battle = Battle(50000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& unit = Place(battle, GetParam().kind, at);
    const glm::ivec2 tile = RouteBeside(battle, at);
    // Units that are aimed by hand do not pick a target themselves, so without this command the
    // wait below could run out for them.
    if (unit.NeedsFixedTarget()) {
        ASSERT_TRUE(Run("target " + At(at) + " " + At(tile)));
    }
    RunFrames(3);
    ASSERT_FALSE(unit.Animators().empty());
    // Only the first animator is watched, hence the check above that there is one.
    Engine::Animator& animator = *unit.Animators().front();
    EXPECT_TRUE(animator.IsInState("Idle")) << animator.currentState();
    StartQuietWave(battle);
    Boss(battle, tile);
    // A hyper cannon's first beam takes its whole charge.
    const int frames = RunUntil([&] { return animator.IsInState(GetParam().attack); }, 700);
    // Reaching 700 means that the wait ran out, and the message then names the state it was stuck
    // in.
    EXPECT_LT(frames, 700) << "still in " << animator.currentState();
}

INSTANTIATE_TEST_SUITE_P(Families, UnitClipsTest,
                         ::testing::Values(ClipCase{"Warrior", "Swing"}, ClipCase{"Hammerer", "Swing"},
                                           ClipCase{"Cannon", "Attack"}, ClipCase{"HyperCannon", "Attack"},
                                           ClipCase{"Gluer", "Attack"}, ClipCase{"Sniper", "Shoot"},
                                           ClipCase{"Sprinkler", "Attack"}, ClipCase{"Mortar", "Attack"},
                                           ClipCase{"Dancer", "Attack1"}, ClipCase{"Freezer", "Attack"},
                                           ClipCase{"Bomber", "Throw"}, ClipCase{"Magician", "Swing"},
                                           ClipCase{"MachineGun", "Attack"}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) {
                             // The kind serves as the test's name, so it must be unique and made
                             // of letters and digits only.
                             return std::string(info.param.kind);
                         });

}  // namespace
