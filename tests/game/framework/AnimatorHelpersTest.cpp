/*
 * These tests call the list helpers of ComponentExtensions on a mixed set of animators and check
 * which of them were reached. SetUp builds that set once for each test, including entries a helper
 * has to pass over. Parameter and speed changes touch animators that are running, while PlayAtTime
 * also reaches switched-off and inactive ones. The last test lets Pausable hold the same animators
 * through their parent and checks that they resume as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "game/framework/ComponentExtensions.h"
#include "game/framework/Pausable.h"
#include "tests/support/HeadlessTest.h"

namespace {

using namespace Orvane::Core;
using Engine::GameObject;

// Animators under one root: a running one, a switched-off one, one on an inactive object, one
// without the parameters, one without a controller and one destroyed.
class AnimatorHelpersTest : public HeadlessTest {
protected:
    // The base SetUp comes first, because it provides the app that the animation system is
    // installed on.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/animation");
        Engine::AnimationSystem::Install(*app);
        root = &GameObject::Create("Root");
        controller = Engine::AnimatorController::Load("Animations/Figure");
        running = &Add("Running");
        switchedOff = &Add("Off");
        switchedOff->SetEnabled(false);
        inactive = &Add("Inactive");
        inactive->gameObject().SetActive(false);
        // The loaded controller is shared and const, so the changes go into a copy. Transitions
        // and the speed parameter refer to parameters and have to go with them.
        auto otherController = std::make_shared<Engine::AnimatorController>(*controller);
        otherController->parameters.clear();
        otherController->transitions.clear();
        otherController->states.at(1).speedParameter = -1;
        withoutParameters = &Add("Plain");
        withoutParameters->SetController(otherController);
        // This one skips Add, which would have given it a controller.
        bare = &GameObject::Create("Bare", root).AddComponent<Engine::Animator>();
        Engine::Animator& gone = Add("Gone");
        list = {running, switchedOff, inactive, withoutParameters, bare, &gone};
        // The entry is destroyed after it was put in the list, and at once rather than at the end
        // of a frame, so every helper call meets a dead animator.
        GameObject::DestroyImmediate(&gone.gameObject());
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        // The resource root is global, so it has to be put back for the tests that follow.
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    }
    Engine::Animator& Add(const char* name) {
        auto& object = GameObject::Create(name, root);
        GameObject::Create("Leg", &object);
        auto& animator = object.AddComponent<Engine::Animator>();
        animator.SetController(controller);
        return animator;
    }

    GameObject* root = nullptr;
    std::shared_ptr<const Engine::AnimatorController> controller;
    Engine::Animator *running = nullptr, *switchedOff = nullptr, *inactive = nullptr;
    Engine::Animator *withoutParameters = nullptr, *bare = nullptr;
    ComponentExtensions::Animators list;
};

TEST_F(AnimatorHelpersTest, ParameterChangesReachOnlyRunningAnimatorsThatHaveTheParameter) {
    std::vector<std::string> logged;
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    // The helper returns the list it was given, so calls can be chained.
    EXPECT_EQ(&ComponentExtensions::SetBool(list, "Moving", true), &list);
    ComponentExtensions::SetFloat(list, "WalkingSpeed", 3);
    ComponentExtensions::SetTrigger(list, "Attack");
    // The sink writes into a local vector and must be replaced before that vector goes away.
    Engine::Log::SetSink(previous);
    // Calling front() is invalid on an empty vector, but the message is only built when the check
    // fails, and then there is an entry.
    EXPECT_TRUE(logged.empty()) << "skipped animators are not errors: " << logged.front();
    EXPECT_TRUE(running->GetBool("Moving"));
    EXPECT_FLOAT_EQ(running->GetFloat("WalkingSpeed"), 3);
    for (auto* other : {switchedOff, inactive}) {
        EXPECT_FALSE(other->GetBool("Moving")) << other->gameObject().name;
        // 1 is the value they had before, so the 3 did not reach them.
        EXPECT_FLOAT_EQ(other->GetFloat("WalkingSpeed"), 1) << other->gameObject().name;
    }
    EXPECT_TRUE(ComponentExtensions::HasParameter(*running, "Attack"));
    EXPECT_FALSE(ComponentExtensions::HasParameter(*withoutParameters, "Attack"));
    EXPECT_FALSE(ComponentExtensions::HasParameter(*bare, "Attack"));

    // The trigger waits for the evaluation; reset in time, it never fires.
    ComponentExtensions::ResetTrigger(list, "Attack");
    RunFrames(1);
    EXPECT_EQ(running->currentState(), "Walk");
    ComponentExtensions::SetTrigger(list, "Attack");
    RunFrames(1);
    EXPECT_EQ(running->currentState(), "Attack");
    // A switched-off animator is never evaluated, so it hasn't entered a state at all.
    EXPECT_EQ(switchedOff->currentState(), "");
}

TEST_F(AnimatorHelpersTest, SpeedAndTimeReachRunningAnimatorsPlayReachesEveryOneWithAController) {
    ComponentExtensions::SetSpeed(list, 0.5f);
    EXPECT_FLOAT_EQ(running->speed, 0.5f);
    EXPECT_FLOAT_EQ(switchedOff->speed, 1);
    EXPECT_FLOAT_EQ(inactive->speed, 1);

    ComponentExtensions::PlayAtTime(list, "Walk", 0.5f);
    // The animator without a controller is left out, as it has no state to play.
    for (auto* animator : {running, switchedOff, inactive, withoutParameters}) {
        EXPECT_EQ(animator->currentState(), "Walk") << animator->gameObject().name;
        EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f) << animator->gameObject().name;
    }
    ComponentExtensions::PlayBackTime(list, 0.25f);
    EXPECT_FLOAT_EQ(running->playbackTime(), 0.25f);
    // The switched-off animator keeps the 0.5 it got from PlayAtTime, because PlayBackTime reaches
    // running ones only.
    EXPECT_FLOAT_EQ(switchedOff->playbackTime(), 0.5f);
}

TEST_F(AnimatorHelpersTest, PausableHoldsAnimatorsAndGivesBackTheirOwnSpeed) {
    auto& pausable = root->AddComponent<Pausable>();
    // A speed other than the default 1 shows whether the pause gives back the animator's own value
    // or just resets it.
    running->speed = 0.75f;
    running->Play("Walk");
    RunFrames(2);
    pausable.pausing = true;
    // Pausable acts during a frame, so the time is read after this one, once the animator is
    // really held.
    RunFrames(1);
    const float pausedAt = running->playbackTime();
    RunFrames(10);
    EXPECT_FLOAT_EQ(running->playbackTime(), pausedAt);
    EXPECT_TRUE(running->enabled()) << "held still, not switched off";
    pausable.pausing = false;
    RunFrames(1);
    EXPECT_FLOAT_EQ(running->speed, 0.75f);
    EXPECT_FALSE(switchedOff->enabled()) << "an animator off before the pause stays off";
    RunFrames(4);
    // The frame that ends the pause already moves the animation, so 1 + 4 frames count: 5 x 0.75 /
    // 60 = 0.0625 s.
    EXPECT_NEAR(running->playbackTime(), pausedAt + 5 * 0.75f / 60.0f, 1e-4f);
}

}  // namespace
