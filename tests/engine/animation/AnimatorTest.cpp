/*
 * Lets a small figure play fixture animations for a counted number of frames and checks its state
 * and pose. The tests set parameters, run frames through the headless app and read the transforms
 * back. The first frame after a state starts shows its time 0, so n frames of play take n + 1
 * frames. Expected poses follow from frames of 1/60 second and linear curves.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace {

// A figure with a leg the walk moves from x -2 to 2 in a second, and an arm the 0.5 s attack
// turns by 90 degrees about Z while its hand grows and shrinks.
class AnimatorTest : public HeadlessTest {
protected:
    // The root has to be set before the controller is loaded, and the base SetUp has to come
    // before Install, which needs its app.
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::Resources::SetRoot(ZENKEL_FIXTURES_DIR "/animation");
        Engine::AnimationSystem::Install(*app);
        figure = &Engine::GameObject::Create("Figure");
        leg = &Engine::GameObject::Create("Leg", figure).transform();
        arm = &Engine::GameObject::Create("Arm", figure).transform();
        hand = &Engine::GameObject::Create("Hand", &arm->gameObject()).transform();
        // A rest turn other than zero lets the tests tell a return to the rest pose from a reset
        // to zero.
        arm->SetLocalEulerAngles({0, 30, 0});
        animator = &figure->AddComponent<Engine::Animator>();
        animator->SetController(Engine::AnimatorController::Load("Animations/Figure"));
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        Engine::Resources::SetRoot(ZENKEL_ASSETS_DIR);
    }
    float LegX() const { return leg->localPosition().x; }
    float ArmZ() const { return arm->localEulerAngles().z; }

    Engine::GameObject* figure = nullptr;
    Engine::Transform* leg = nullptr;
    Engine::Transform* arm = nullptr;
    Engine::Transform* hand = nullptr;
    Engine::Animator* animator = nullptr;
};

constexpr float frame = 1.0f / 60.0f;

TEST_F(AnimatorTest, TriggerPlaysTheOneShotOnceThenTheDefaultStateWithTheRestPose) {
    RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Attack");
    RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Attack");
    EXPECT_NEAR(ArmZ(), 0, 1e-3f);
    // 15 frames are 0.25 s, half of the attack, so the arm has made 45 of its 90 degrees and the
    // hand is at its largest.
    RunFrames(15);
    EXPECT_NEAR(ArmZ(), 45, 0.01f);
    EXPECT_NEAR(hand->localScale().x, 2, 1e-4f);
    int frames = 0;
    // The limit of 40 ends the loop if the attack never finishes.
    while (animator->IsInState("Attack") && frames < 40) {
        RunFrames(1);
        ++frames;
    }
    // 30 frames of play are the clip's half second.
    EXPECT_NEAR(frames, 15, 1);
    EXPECT_EQ(animator->currentState(), "Idle");
    // Idle animates neither arm nor hand: both are back as they were before any clip.
    EXPECT_NEAR(arm->localEulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(ArmZ(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(hand->localScale().x, 1);
    // The trigger was used up.
    RunFrames(5);
    EXPECT_EQ(animator->currentState(), "Idle");
}

// The leg starts at -2 and covers 4 units a second, so 30 frames bring it to 0. After 75 frames
// the time is 1.25: normalizedTime keeps counting past the end, while the pose wraps to a quarter,
// -2 + 1 = -1.
TEST_F(AnimatorTest, BoolsSwitchStatesWithoutRestartingThem) {
    animator->SetBool("Moving", true);
    RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_FLOAT_EQ(LegX(), -2);
    RunFrames(30);
    EXPECT_NEAR(LegX(), 0, 1e-3f);
    // Still held true: the walk goes on and loops instead of starting over.
    RunFrames(45);
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-3f);
    EXPECT_NEAR(LegX(), -1, 1e-3f);
    animator->SetBool("Moving", false);
    RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    // Idle does not move the leg, so it returns to its rest position.
    EXPECT_FLOAT_EQ(LegX(), 0);
}

// The two speeds multiply: 2 * 0.5 plays at normal pace, so 30 frames after the first give 0.5 s.
// With the parameter at 4 the pace doubles, and 15 more frames add another 0.5 s.
TEST_F(AnimatorTest, FloatParameterAndAnimatorSpeedScaleTheState) {
    animator->SetBool("Moving", true);
    animator->SetFloat("WalkingSpeed", 2);
    animator->speed = 0.5f;
    animator->Play("Walk", 0);
    RunFrames(31);
    EXPECT_NEAR(animator->playbackTime(), 30 * frame, 1e-4f);
    animator->SetFloat("WalkingSpeed", 4);
    RunFrames(15);
    EXPECT_NEAR(animator->playbackTime(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("WalkingSpeed"), 4);
}

TEST_F(AnimatorTest, PlayStartsAStateAtANormalisedTime) {
    animator->SetBool("Moving", true);
    animator->Play("Walk", 0.25f);
    RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_NEAR(LegX(), -1, 1e-4f);
    // Setting the time does not wait for a frame here: Evaluate(0) applies the pose without
    // advancing. At 0.75 the leg is at -2 + 3 = 1.
    animator->SetPlaybackTime(0.75f);
    animator->Evaluate(0);
    EXPECT_NEAR(LegX(), 1, 1e-4f);

    std::vector<std::string> warnings;
    // The sink writes into a local list, so the previous one is put back before the list goes
    // away.
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { warnings.emplace_back(m); });
    animator->Play("Fly");
    Engine::Log::SetSink(previous);
    // An unknown state gives a warning and leaves the current one playing.
    EXPECT_EQ(animator->currentState(), "Walk");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Animator Animations/Figure has no state \"Fly\"");
}

// The walk starts halfway, with the leg at 0. Neither the 10 frames at time scale 0 nor the 10
// while disabled may add to its time, so the last 15 frames lead from 0.5 to 0.75 and the leg to
// 1.
TEST_F(AnimatorTest, StoppedGameTimeOrADisabledAnimatorHoldsThePose) {
    animator->SetBool("Moving", true);
    animator->Play("Walk", 0.5f);
    RunFrames(1);
    Engine::Time::timeScale = 0;
    RunFrames(10);
    EXPECT_NEAR(LegX(), 0, 1e-4f);
    Engine::Time::timeScale = 1;
    animator->SetEnabled(false);
    RunFrames(10);
    EXPECT_NEAR(LegX(), 0, 1e-4f);
    animator->SetEnabled(true);
    RunFrames(15);
    EXPECT_NEAR(LegX(), 1, 1e-3f);
}

TEST_F(AnimatorTest, TemplatesNameTheController) {
    auto& built = Engine::Templates::InstantiateJson(
        nlohmann::ordered_json::parse(
            R"({"name": "T", "components": [{"type": "Animator", "controller": "Animations/Figure", "speed": 0.5}],
                "children": [{"name": "Leg"}]})"),
        nullptr, "test");
    const auto* fromTemplate = built.GetComponent<Engine::Animator>();
    ASSERT_NE(fromTemplate, nullptr);
    // Both got their controller by the same path and so share one object.
    EXPECT_EQ(fromTemplate->controller(), animator->controller());
    EXPECT_FLOAT_EQ(fromTemplate->speed, 0.5f);
    try {
        Engine::Templates::InstantiateJson(
            nlohmann::ordered_json::parse(
                R"({"name": "T", "components": [{"type": "Animator", "controller": "Animations/Nope"}]})"),
            nullptr, "test");
        FAIL() << "missing controller accepted";
    } catch (const Engine::Error& e) {
        // The message puts the component and field in front of the loader's own text.
        EXPECT_NE(
            std::string(e.what()).find("Animator.controller: Animator controller not found: Animations/Nope"),
            std::string::npos)
            << e.what();
    }
}

}  // namespace

// One additive clip shared by figures whose parts rest in different places; a part the clip
// names but a figure lacks (no legs on a dish) is skipped.
TEST_F(AnimatorTest, AdditiveClipsMoveEachFigureFromItsOwnRestPose) {
    const auto clip = Engine::AnimationClip::Parse(nlohmann::ordered_json::parse(R"({
        "name": "Bob", "additive": true, "length": 1, "curves": [
        {"path": "Arm", "position": [[0, 0, 0, 0], [1, 0, 2, 0]], "rotation": [[0, 0, 0, 0], [1, 0, 0, 90]],
         "scale": [[0, 1, 1, 1], [1, 1, 0.5, 1]]},
        {"path": "Tail", "position": [[0, 0, 0, 0], [1, 0, 1, 0]]}]})"),
                                                   "Bob");
    // Set before the first pose is applied, so these values count as the arm's rest pose.
    arm->SetLocalPosition({3, 1, 0});
    arm->SetLocalScale({2, 2, 2});
    std::vector<std::string> warnings;
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { warnings.emplace_back(m); });
    // Halfway through, the position offset is 1, which lifts y from 1 to 2. Scale keys multiply: y
    // is at 0.75, and 0.75 * 2 = 1.5, while x stays at 2.
    animator->Sample(clip, 0.5f);
    Engine::Log::SetSink(previous);
    EXPECT_NEAR(arm->localPosition().x, 3, 1e-5f);
    EXPECT_NEAR(arm->localPosition().y, 2, 1e-5f);
    EXPECT_NEAR(arm->localScale().y, 1.5f, 1e-5f);
    EXPECT_NEAR(arm->localScale().x, 2, 1e-5f);
    // Turned 45 degrees about Z after its rest turn of 30 about Y.
    const glm::quat expected =
        Engine::Transform::FromEuler({0, 30, 0}) * Engine::Transform::FromEuler({0, 0, 45});
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(arm->localRotation(), expected)), 1, 1e-5f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Tail\""), std::string::npos) << warnings[0];
    // A second sample starts from the rest pose again instead of adding to the first, so y is back
    // at 1.
    animator->Sample(clip, 0);
    EXPECT_NEAR(arm->localPosition().y, 1, 1e-5f) << "keys of zero leave the rest pose";
}
