/*
 * Covers how the baked animator picks clips and what it hands to the shader. Most tests drive one
 * animator set up by hand with small dummy textures, advance frames of a sixtieth of a second, and
 * read the current state together with two material values, _Length and _DT. While a clip runs,
 * these are its duration and start time, and the pose follows from (now - _DT) / _Length; while
 * the animator is disabled, _Length is -1 and _DT holds the pose itself. The last fixture builds
 * the component from JSON instead and checks the messages for faulty templates.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Templates.h"
#include "game/GameComponents.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "game/framework/ComponentExtensions.h"
#include "tests/engine/reactive/ReactiveFixture.h"

namespace {

using Project::BakedAnimation;
using Project::CustomAnimationBakedAnimator;

// Makes a state whose key is also its clip name. Each call creates its own pair of textures, so
// comparing texture pointers tells which state is on the material. An empty `back` means that the
// state stays until something else is asked for.
BakedAnimation State(const char* key, float length, const char* back = "", bool force = false) {
    BakedAnimation state;
    state.TriggerKey = key;
    state.AnimationInfo.AnimationName = key;
    state.AnimationInfo.AnimationLength = length;
    state.AnimationInfo.PositionTexture = std::make_shared<Engine::Texture>(Engine::Image(4, 2), key);
    state.AnimationInfo.NormalTexture = std::make_shared<Engine::Texture>(Engine::Image(4, 2), key);
    state.TransitionBackKey = back;
    state.IsForceChange = force;
    return state;
}

// An enemy model with a looping walk that follows "WalkingSpeed", a half-second attack and a
// damage flinch that return to it, and a death that stays.
class CustomAnimationBakedAnimatorTest : public ReactiveFixture {
protected:
    void SetUp() override {
        ReactiveFixture::SetUp();
        auto& object = Engine::GameObject::Create("Model");
        animator = &object.AddComponent<CustomAnimationBakedAnimator>();
        BakedAnimation walk = State("Walk", 2);
        walk.SpeedMultiplierParameter = true;
        walk.SpeedMultiplierParameterName = "WalkingSpeed";
        // Tests reach into this list by index: 0 is the walk, 1 the attack, 3 the death. The last
        // state returns to a key that does not exist, for the test of unknown keys.
        animator->_bakedAnimationInfos = {walk, State("Attack", 0.5f, "Walk"),
                                          State("Damage_0", 0.5f, "Walk"), State("Death", 1),
                                          State("Lost", 0.5f, "Nowhere")};
        animator->_defaultAnimation = "Walk";
        animator->_floatParameters = {{"WalkingSpeed", 1}};
        // The fields are filled in before this frame because the animator starts in it and picks
        // up its default clip then.
        RunFrames(1);
    }
    // Yields an empty text when no state is current, so that a comparison fails instead of reading
    // through null.
    std::string Current() const { return animator->current() ? animator->current()->TriggerKey : ""; }
    float Length() const { return animator->material()->GetFloat("_Length"); }
    float StartedAt() const { return animator->material()->GetFloat("_DT"); }
    // Collects what is logged while `action` runs and then puts the former sink back, so later
    // messages do not reach the local list.
    std::vector<std::string> Logged(const std::function<void()>& action) {
        std::vector<std::string> lines;
        auto previous =
            Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
        action();
        Engine::Log::SetSink(previous);
        return lines;
    }

    CustomAnimationBakedAnimator* animator = nullptr;
};

TEST_F(CustomAnimationBakedAnimatorTest, StartsTheDefaultClipOnItsOwnMaterial) {
    EXPECT_EQ(Current(), "Walk");
    const auto* renderer = animator->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The animator and the renderer must share one material object, or the values written by the
    // animator would not be drawn.
    EXPECT_EQ(renderer->material.get(), animator->material());
    EXPECT_EQ(animator->material()->shader, "VertexAnimation");
    EXPECT_EQ(animator->material()->GetTexture("_PosTex"),
              animator->_bakedAnimationInfos[0].AnimationInfo.PositionTexture);
    EXPECT_EQ(animator->material()->GetTexture("_NormTex"),
              animator->_bakedAnimationInfos[0].AnimationInfo.NormalTexture);
    EXPECT_FLOAT_EQ(Length(), 2);
    // A copy made to tint this one enemy keeps playing its clips.
    auto own = Orvane::Core::ComponentExtensions::FindMaterials(*animator, true, false);
    ASSERT_EQ(own.size(), 1u);
    own[0]->color = Engine::Color::red();
    // The change comes after the copy was taken, so the animator has to write to the material the
    // renderer uses now. The red that is still there shows that it did not swap its old one back
    // in.
    animator->ChangeAnimation("Attack");
    EXPECT_EQ(renderer->material->GetTexture("_PosTex"),
              animator->_bakedAnimationInfos[1].AnimationInfo.PositionTexture);
    EXPECT_EQ(renderer->material->color, Engine::Color::red());
}

TEST_F(CustomAnimationBakedAnimatorTest, LengthIsTheClipOverItsSpeedAndZeroWhenStill) {
    const struct {
        float walkingSpeed;
        // The walk lasts 2 s: at speed 0.5 it takes 2 / 0.5 = 4, at speed 2 it takes 1. Speed 0
        // must give 0, the sign for standing still, and not an infinite length.
        float length;
    } cases[] = {{0.5f, 4}, {0, 0}, {2, 1}};
    for (const auto& test : cases) {
        animator->SetFloat("WalkingSpeed", test.walkingSpeed);
        EXPECT_FLOAT_EQ(Length(), test.length) << test.walkingSpeed;
    }
    // A parameter that no state follows leaves the length at 1, the result of the last case above.
    animator->SetFloat("NoSuchParameter", 3);
    EXPECT_FLOAT_EQ(Length(), 1);
}

TEST_F(CustomAnimationBakedAnimatorTest, ASpeedChangeKeepsThePoseItShows) {
    // Half a second of a 2 s walk, so the phase is about 0.25.
    RunFrames(30);
    const float now = static_cast<float>(Engine::Time::timeSinceLevelLoad);
    const float phase = (now - StartedAt()) / Length();
    animator->SetFloat("WalkingSpeed", 4);
    EXPECT_FLOAT_EQ(Length(), 0.5f);
    // Changing the length alone would make the pose jump, so the start has to move too: at a phase
    // of 0.25 and a new length of 0.5 it lies 0.125 s before now.
    EXPECT_NEAR((now - StartedAt()) / Length(), phase, 1e-4f);
}

// A paused enemy's animator is disabled: the shader's clock stops on the pose it showed and goes
// on from there, even when the speed changed meanwhile.
TEST_F(CustomAnimationBakedAnimatorTest, DisablingStopsTheClockAtTheShownPose) {
    RunFrames(30);
    const auto now = [] { return static_cast<float>(Engine::Time::timeSinceLevelLoad); };
    const float phase = (now() - StartedAt()) / Length();
    animator->SetEnabled(false);
    EXPECT_FLOAT_EQ(Length(), -1);
    // While stopped, _DT is the phase, about 0.25 here, and no longer a point in time.
    EXPECT_NEAR(StartedAt(), phase, 1e-4f);
    RunFrames(45);
    // The new speed must not restart the clock; it takes effect on enabling, when the length
    // becomes 2 / 2 = 1.
    animator->SetFloat("WalkingSpeed", 2);
    EXPECT_FLOAT_EQ(Length(), -1);
    EXPECT_NEAR(StartedAt(), phase, 1e-4f);
    animator->SetEnabled(true);
    EXPECT_FLOAT_EQ(Length(), 1);
    // The start is worked out anew from the kept phase, so the 45 frames spent disabled do not
    // count.
    EXPECT_NEAR((now() - StartedAt()) / Length(), phase, 1e-4f);
}

TEST_F(CustomAnimationBakedAnimatorTest, OneShotPlaysItsLengthThenReturns) {
    animator->ChangeAnimation("Attack");
    EXPECT_EQ(Current(), "Attack");
    EXPECT_TRUE(animator->isChanging);
    EXPECT_FLOAT_EQ(StartedAt(), static_cast<float>(Engine::Time::timeSinceLevelLoad));
    EXPECT_FLOAT_EQ(Length(), 0.5f);
    // The attack lasts 0.5 s, which is 30 frames: after 29 it still runs, and the next one ends
    // it.
    RunFrames(29);
    EXPECT_EQ(Current(), "Attack");
    RunFrames(1);
    EXPECT_EQ(Current(), "Walk");
    EXPECT_FALSE(animator->isChanging);
    // The walk begins afresh at the moment of return and does not resume where the attack broke
    // in.
    EXPECT_FLOAT_EQ(StartedAt(), static_cast<float>(Engine::Time::timeSinceLevelLoad));
    EXPECT_FLOAT_EQ(Length(), 2);
}

TEST_F(CustomAnimationBakedAnimatorTest, OnlyAForcedChangeInterruptsAOneShot) {
    animator->ChangeAnimation("Damage_0");
    // Death is not marked as forced yet, so the request is dropped, not queued.
    animator->ChangeAnimation("Death");
    EXPECT_EQ(Current(), "Damage_0") << "ignored while the flinch runs";
    // Takes effect on the next call, since the flag is read from the list when a change is asked
    // for.
    animator->_bakedAnimationInfos[3].IsForceChange = true;
    animator->ChangeAnimation("Death");
    EXPECT_EQ(Current(), "Death");
    // Two seconds, well past the 0.5 s after which the flinch would have returned; its pending
    // return must have been cancelled by the forced change.
    RunFrames(120);
    EXPECT_EQ(Current(), "Death") << "the interrupted flinch does not return to the walk, nor does death";
    EXPECT_FALSE(animator->isChanging);
}

TEST_F(CustomAnimationBakedAnimatorTest, ResetStopsTheOneShotAndPlaysTheDefault) {
    animator->ChangeAnimation("Attack");
    RunFrames(10);
    // Has to cancel the pending return as well as clear isChanging, or the next one-shot would be
    // refused.
    animator->ResetCR();
    EXPECT_EQ(Current(), "Walk");
    EXPECT_FALSE(animator->isChanging);
    animator->ChangeAnimation("Damage_0");
    EXPECT_EQ(Current(), "Damage_0") << "a new one-shot is not blocked";
}

TEST_F(CustomAnimationBakedAnimatorTest, UnknownKeysAreLoggedAndChangeNothing) {
    EXPECT_THAT(Logged([&] { animator->ChangeAnimation("Fly"); }),
                ::testing::ElementsAre(
                    "[CustomAnimationBakedAnimator][ChangeAnimation] BakedAnimationInfo not found!"));
    EXPECT_EQ(Current(), "Walk");
    animator->ChangeAnimation("Lost");
    // 31 frames carry the clip past its 0.5 s, and only then is the return key looked up and found
    // missing. The state stays, but isChanging is cleared so that later changes are still
    // accepted.
    const auto lines = Logged([&] { RunFrames(31); });
    EXPECT_THAT(lines,
                ::testing::ElementsAre("[CustomAnimationBakedAnimator][ChangeAnimation] TransitionBackKey "
                                       "names no state: Nowhere; staying on Lost"));
    EXPECT_EQ(Current(), "Lost");
    EXPECT_FALSE(animator->isChanging);
}

TEST_F(CustomAnimationBakedAnimatorTest, AOneShotCutShortByDeactivationDoesNotBlockTheNext) {
    animator->ChangeAnimation("Attack");
    // Deactivation ends the wait that would have brought the walk back. Were isChanging still set
    // afterwards, the flinch would be ignored as in the test of forced changes.
    animator->gameObject().SetActive(false);
    RunFrames(1);
    animator->gameObject().SetActive(true);
    animator->ChangeAnimation("Damage_0");
    EXPECT_EQ(Current(), "Damage_0");
    // The new one-shot must also return by itself, one frame of margin included.
    RunFrames(31);
    EXPECT_EQ(Current(), "Walk");
}

// Needs only the component types to be registered, as its tests look at what a template builds and
// not at what is drawn.
class BakedAnimatorTemplateTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::RenderComponents::Register();
        Project::RegisterGameComponents();
    }
    // Splices `fields` into the component after its type, so they must be JSON members without a
    // trailing comma. Gives back the error's text, or an empty text if the template was accepted,
    // which then fails the search for a message.
    static std::string Build(const std::string& fields) {
        try {
            Engine::Templates::InstantiateJson(
                nlohmann::ordered_json::parse(
                    R"({"name": "Enemy", "components": [{"type": "CustomAnimationBakedAnimator", )" + fields +
                    "}]}"),
                nullptr, "Enemy");
        } catch (const Engine::Error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(BakedAnimatorTemplateTest, TemplatesTakeTheBakeAndNameEveryFault) {
    auto& enemy = Engine::Templates::Instantiate("Prefabs/Demo/BakedFigure");
    const auto* animator = enemy.GetComponent<CustomAnimationBakedAnimator>();
    ASSERT_EQ(animator->_bakedAnimationInfos.size(), 7u);
    const BakedAnimation& damage = animator->_bakedAnimationInfos[3];
    EXPECT_EQ(damage.TriggerKey, "Damage_1");
    EXPECT_FLOAT_EQ(damage.Speed, 1.2f);
    // The key Damage_1 plays the clip Damage: a state may name a clip other than its key, and its
    // textures are the bake's own, not copies.
    EXPECT_EQ(damage.AnimationInfo.PositionTexture, animator->bake()->Find("Damage")->positions);
    EXPECT_FLOAT_EQ(damage.AnimationInfo.AnimationLength, 0.4f);
    EXPECT_TRUE(animator->_bakedAnimationInfos[6].IsForceChange);
    // The mesh comes from the bake too, since its vertices have to match the columns of the
    // textures.
    EXPECT_EQ(enemy.GetComponent<Engine::MeshFilter>()->mesh, animator->bake()->mesh);

    const struct {
        const char* fields;
        const char* message;
    } faults[] = {
        {R"("bake": "Animations/Baked/Nope")",
         "CustomAnimationBakedAnimator.bake: Baked animation not found: Animations/Baked/Nope"},
        {R"("bake": "Animations/Baked/Figure", "_bakedAnimationInfos": [{"TriggerKey": "Fly"}])",
         "CustomAnimationBakedAnimator: state \"Fly\" plays clip \"Fly\", which Animations/Baked/Figure does "
         "not have"},
        {R"("_bakedAnimationInfos": [{"TriggerKey": "Walk", "Speed": "fast"}])",
         "CustomAnimationBakedAnimator._bakedAnimationInfos[0]: \"Speed\" must be a number, not \"fast\""},
        {R"("_floatParameters": {"ParameterName": "WalkingSpeed"})",
         "CustomAnimationBakedAnimator._floatParameters must be a list, not "
         "{\"ParameterName\":\"WalkingSpeed\"}"},
    };
    for (const auto& fault : faults) {
        // Looks for the message anywhere in the text, so whatever the loader puts around it does
        // not matter.
        EXPECT_NE(Build(fault.fields).find(fault.message), std::string::npos) << Build(fault.fields);
    }
}

}  // namespace
