/*
 * Runs tweens for counted frames and checks their values, their callbacks and how they end. Tweens
 * are started through static Tween functions, advanced by RunFrames at 1/60 s a frame, and ended
 * by running out, by a kill or by the loss of their target. The returned Tween is a handle that
 * can still be asked and killed after the end. Getters, setters and callbacks capture locals by
 * reference, so those locals must outlive the tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "tests/engine/reactive/ReactiveFixture.h"

using Engine::Ease;
using Engine::GameObject;
using Engine::Tween;

namespace {

class TweenTest : public ReactiveFixture {
protected:
    Engine::Transform& NewTransform(const char* name = "Target") {
        return GameObject::Create(name).transform();
    }
};

TEST_F(TweenTest, EndsExactlyOnItsValueAndCompletesOnce) {
    auto& t = NewTransform();
    t.SetLocalPosition({0.1f, 0.2f, 0.3f});
    int completions = 0;
    Tween tween = Tween::LocalMove(t, {0.7f, -0.3f, 1.9f}, 1.0f).OnComplete([&] { ++completions; });
    RunFrames(30);
    EXPECT_TRUE(tween.IsActive());
    // Half a second in, out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way, so x is about 0.1 +
    // 0.75 * 0.6 = 0.55, beyond the midpoint 0.4.
    EXPECT_GT(t.localPosition().x, 0.4f) << "out-quad is past half way at half time";
    RunFrames(30);
    // Compared exactly: the last step may leave no rounding error from interpolating.
    EXPECT_EQ(t.localPosition(), glm::vec3(0.7f, -0.3f, 1.9f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Killing with completion after the end must not fire OnComplete again.
    tween.Kill(true);
    RunFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, EasingsStartAtZeroEndAtOneAndKeepTheirShape) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::OutQuart, Ease::OutBounce}) {
        EXPECT_EQ(Engine::Easing::Evaluate(ease, 0), 0);
        EXPECT_EQ(Engine::Easing::Evaluate(ease, 1), 1);
    }
    // Worked values at one half: in-quad 0.5 * 0.5 = 0.25, out-quad 1 - 0.25 = 0.75, out-quart 1 -
    // 0.0625 = 0.9375.
    EXPECT_FLOAT_EQ(Engine::Easing::Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Engine::Easing::Evaluate(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_FLOAT_EQ(Engine::Easing::Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f) << "first landing";
    EXPECT_LT(Engine::Easing::Evaluate(Ease::OutBounce, 0.5f), 1.0f);
}

TEST_F(TweenTest, DelayAndRealTimeUpdateFollowTheRightClock) {
    struct Case {
        float scale;
        bool realTime;
        int framesToEnd;  // 0: never within the run
    };
    // Delay and duration add up to 1 s and follow the same clock: 60 frames at scale 1 or in real
    // time, 12 in game time at scale 5.
    for (Case c :
         {Case{1, false, 60}, Case{5, false, 12}, Case{0, false, 0}, Case{0, true, 60}, Case{5, true, 60}}) {
        Engine::Time::timeScale = c.scale;
        float value = 0;
        Tween tween = Tween::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 0.5f)
                          .SetDelay(0.5f)
                          .SetEase(Ease::Linear)
                          .SetUpdate(c.realTime);
        int frame = 0;
        // The limit of 120 frames ends the case in which the tween never finishes.
        while (tween.IsActive() && frame < 120) {
            RunFrames(1);
            ++frame;
        }
        if (c.framesToEnd == 0) {
            EXPECT_TRUE(tween.IsActive());
            EXPECT_EQ(value, 0) << "paused: the delay never ends";
            // Killed here because its getter and setter refer to value, which ends with this pass
            // of the loop.
            tween.Kill();
        } else {
            EXPECT_EQ(frame, c.framesToEnd) << "scale " << c.scale << " real " << c.realTime;
            EXPECT_EQ(value, 1.0f);
        }
    }
}

// The first tween has run 30 of 60 frames linearly, so it stops at 10 * 0.5 = 5 and never
// completes. The second jumps to scale 3 and fires its callback out of its delay, which gives the
// single completion.
TEST_F(TweenTest, KillStopsWhereItIsKillWithCompleteJumpsToTheEnd) {
    auto& a = NewTransform("A");
    auto& b = NewTransform("B");
    int completions = 0;
    Tween stopped = Tween::Move(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tween finished = Tween::Scale(b, 3.0f, 1.0f).SetDelay(5).OnComplete([&] { ++completions; });
    RunFrames(30);
    stopped.Kill();
    finished.Kill(true);
    const float where = a.position().x;
    EXPECT_NEAR(where, 5.0f, 0.01f);
    EXPECT_EQ(b.localScale(), glm::vec3(3.0f)) << "even while still in its delay";
    EXPECT_EQ(completions, 1);
    RunFrames(60);
    EXPECT_EQ(a.position().x, where);
    EXPECT_EQ(completions, 1);
}

// Targets are matched exactly: a transform and its game object count as two different targets.
// When several tweens are completed by one kill, their callbacks come in the order in which the
// tweens were started.
TEST_F(TweenTest, KillByTargetAndKillAll) {
    auto& a = NewTransform("A");
    auto& b = NewTransform("B");
    float value = 0;
    std::vector<std::string> completed;
    Tween::Move(a, {1, 0, 0}, 1).OnComplete([&] { completed.push_back("a-move"); });
    Tween::Scale(a, 2.0f, 1).OnComplete([&] { completed.push_back("a-scale"); });
    Tween b1 = Tween::Move(b, {1, 0, 0}, 1);
    Tween valueTween = Tween::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 4.0f, 1)
                           .SetTarget(b.gameObject());
    RunFrames(1);
    EXPECT_EQ(Tween::KillTarget(a, true), 2);
    EXPECT_EQ(completed, (std::vector<std::string>{"a-move", "a-scale"}));
    EXPECT_EQ(a.position().x, 1.0f);
    EXPECT_EQ(Tween::KillTarget(b.gameObject()), 1) << "only the tween that names the object";
    EXPECT_FALSE(valueTween.IsActive());
    EXPECT_TRUE(b1.IsActive());
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

// Losing the target ends a tween without completing it. The move has the transform as its target;
// the value tween names no target and depends on linkedOwner through SetLink.
TEST_F(TweenTest, TweenDiesWithItsDestroyedTarget) {
    auto& t = NewTransform();
    auto& linkedOwner = GameObject::Create("Owner");
    int completions = 0;
    float value = 0;
    Tween move = Tween::Move(t, {5, 5, 5}, 1).OnComplete([&] { ++completions; });
    Tween linked = Tween::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1)
                       .SetLink(linkedOwner)
                       .OnComplete([&] { ++completions; });
    RunFrames(10);
    GameObject::Destroy(&t.gameObject());
    GameObject::Destroy(&linkedOwner);
    RunFrames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(linked.IsActive());
    move.Kill(true);  // its target is gone: nothing is written
    RunFrames(60);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(value, 1.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceRunsItsPartsInOrderAndStartsEachFromWhereThePreviousEnded) {
    auto& t = NewTransform();
    std::vector<std::string> log;
    // Timeline in frames: interval to 30, first move from 30 to 90 with the scale joined at its
    // start and ending at 60, callback at 90, second move from 90 to 150.
    Tween sequence =
        Tween::Sequence()
            .AppendInterval(0.5f)
            .Append(Tween::LocalMove(t, {0, 0, 2}, 1).OnComplete([&] { log.push_back("moved"); }))
            .Join(Tween::Scale(t, 2.0f, 0.5f).OnComplete([&] { log.push_back("scaled"); }))
            .AppendCallback([&] { log.push_back("callback"); })
            .Append(Tween::LocalMove(t, {4, 0, 2}, 1).SetEase(Ease::Linear))
            .OnComplete([&] { log.push_back("done"); });
    RunFrames(30);
    EXPECT_LT(t.localPosition().z, 1e-5f) << "just out of the interval";
    RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"scaled"}));
    EXPECT_EQ(t.localScale(), glm::vec3(2));
    RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "moved", "callback"}));
    RunFrames(30);
    // Frame 120 is halfway through the linear second move, so x is 4 * 0.5 = 2, while z keeps the
    // 2 that the first move reached.
    EXPECT_NEAR(t.localPosition().x, 2.0f, 0.01f) << "the second move started at the first one's end";
    EXPECT_EQ(t.localPosition().z, 2.0f);
    RunFrames(30);
    EXPECT_EQ(t.localPosition(), glm::vec3(4, 0, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "moved", "callback", "done"}));
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

// Kill(true) finishes what is left: the part with the destroyed target is passed over, the
// callback fires and the last move lands. The second kill finds the sequence ended and repeats
// nothing.
TEST_F(TweenTest, SequenceCompletedByKillRunsEverythingOnceAndSkipsDeadTargets) {
    auto& kept = NewTransform("Kept");
    auto& doomed = NewTransform("Doomed");
    int callbacks = 0;
    int completions = 0;
    Tween sequence = Tween::Sequence()
                         .Append(Tween::Move(doomed, {1, 1, 1}, 1))
                         .AppendCallback([&] { ++callbacks; })
                         .Append(Tween::Move(kept, {3, 0, 0}, 1))
                         .OnComplete([&] { ++completions; });
    RunFrames(10);
    GameObject::Destroy(&doomed.gameObject());
    RunFrames(1);
    EXPECT_TRUE(sequence.IsActive()) << "the sequence outlives one dead part";
    sequence.Kill(true);
    sequence.Kill(true);
    EXPECT_EQ(kept.position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);
}

// Killing the part for t is counted as 1 and leaves the sequence itself running. Its parts last 2
// s together, and 5 + 120 = 125 frames are more than that, so the second move has landed.
TEST_F(TweenTest, KillTargetReachesTweensInsideSequences) {
    auto& t = NewTransform();
    auto& other = NewTransform("Other");
    Tween sequence =
        Tween::Sequence().Append(Tween::Move(t, {1, 0, 0}, 1)).Append(Tween::Move(other, {2, 0, 0}, 1));
    RunFrames(5);
    EXPECT_EQ(Tween::KillTarget(t), 1);
    const float x = t.position().x;
    RunFrames(120);
    EXPECT_EQ(t.position().x, x);
    EXPECT_EQ(other.position().x, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartOrKillTweensWhileTweensRun) {
    auto& t = NewTransform();
    Tween second;
    Tween first = Tween::LocalMove(t, {1, 0, 0}, 0.5f).OnComplete([&] {
        // Kills from inside a completion, while tweens are being advanced. The tween started on
        // the next line must not be caught by it.
        Tween::KillAll();
        second = Tween::LocalMove(t, {1, 2, 0}, 0.5f);
    });
    RunFrames(30);
    EXPECT_TRUE(second.IsActive()) << "a tween started by a completion survives the kill before it";
    RunFrames(30);
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 0));
}

// The shakes run together on one transform, and each must restore its own property exactly. After
// 6 + 30 = 36 frames, 0.6 s, all three have ended.
TEST_F(TweenTest, ShakesEndWhereTheyBegan) {
    auto& t = NewTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({0, 45, 0});
    // Read back as a quaternion, so the comparison does not go through Euler angles.
    const glm::quat rotation = t.localRotation();
    Tween::ShakePosition(t, 0.2f, 0.2f);
    Tween::ShakeRotation(t, 0.5f, 30);
    Tween::ShakeScale(t, 0.3f, 0.5f, 10, 90, false);
    RunFrames(6);
    EXPECT_NE(t.localPosition(), glm::vec3(1, 2, 3));
    RunFrames(30);
    EXPECT_EQ(t.localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(t.localRotation(), rotation);
    EXPECT_EQ(t.localScale(), glm::vec3(1));
}

// 0.3 s is 18 frames, and with linear easing the top of the single arc falls near frame 9, where y
// comes close to the height 2. OnUpdate samples y along the way, since the end position no longer
// shows the arc.
TEST_F(TweenTest, JumpArcsAndLands) {
    auto& t = NewTransform();
    float highest = 0;
    Tween::Jump(t, {3, 0, 0}, 2, 1, 0.3f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, t.position().y);
    });
    RunFrames(18);
    EXPECT_EQ(t.position(), glm::vec3(3, 0, 0));
    EXPECT_NEAR(highest, 2.0f, 0.05f);
}

// From 350 to 10 degrees is 20 the short way and 340 the long way. On the short way the angle
// stays within 10 degrees of zero, where forward.z is at least cos 10 = 0.985; the long way would
// pass 180 and turn it negative.
TEST_F(TweenTest, RotateTakesTheShortArcAndRotateByLoopsIncrementally) {
    auto& t = NewTransform();
    auto& spinner = NewTransform("Spinner");
    t.SetLocalEulerAngles({0, 350, 0});
    Tween::LocalRotate(t, {0, 10, 0}, 0.5f);
    // -1 repeats without end, and each loop adds its 90 degrees to where the last one stopped. Two
    // loops of 15 frames give 180, which turns up.y to -1; a loop that started over would not get
    // there.
    Tween spin = Tween::LocalRotateBy(spinner, {0, 0, 90}, 0.25f)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, Engine::LoopType::Incremental);
    RunFrames(15);
    const glm::vec3 forward = t.localRotation() * glm::vec3(0, 0, 1);
    EXPECT_GT(forward.z, 0.98f) << "never swings round through 180";
    RunFrames(15);
    EXPECT_NEAR(Engine::Transform::ToEuler(t.localRotation()).y, 10.0f, 1e-3f);
    EXPECT_TRUE(spin.IsActive());
    const glm::vec3 up = spinner.localRotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.y, -1.0f, 1e-3f) << "two quarter turns in half a second";
}

// The tweens reach veil through the getter and setter alone. Fade takes just a target alpha, To a
// whole colour.
TEST_F(TweenTest, ColourTweensThroughGetterAndSetter) {
    Engine::Color veil = Engine::Color::black();
    auto get = [&] { return veil; };
    auto set = [&](const Engine::Color& c) { veil = c; };
    Tween::Fade(get, set, 0.0f, 0.5f);
    RunFrames(30);
    EXPECT_EQ(veil, Engine::Color(0, 0, 0, 0));
    Tween::To<Engine::Color>(get, set, Engine::Color(1, 0.5f, 0.25f, 1), 0.5f);
    RunFrames(30);
    EXPECT_EQ(veil, Engine::Color(1, 0.5f, 0.25f, 1));
}

// Game time stands still at scale 0, so the first call never comes due. The last argument of the
// second one puts it on real time, where 1 s is 60 frames.
TEST_F(TweenTest, DelayedCallInGameOrRealTime) {
    Engine::Time::timeScale = 0;
    int game = 0;
    int real = 0;
    Tween::DelayedCall(1, [&] { ++game; });
    Tween::DelayedCall(
        1, [&] { ++real; }, true);
    RunFrames(60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

}  // namespace
