/*
 * Drives coroutine sequences frame by frame and checks when each wait resumes and when coroutine
 * frames are destroyed. A test starts a sequence on a Host component, advances the engine with
 * RunFrames and reads what the body wrote through references. The expected counts rest on frames
 * of 1/60 s, so one second is 60 frames at time scale 1. Coroutine lambdas are kept in named
 * locals, because a coroutine reaches its captures through the closure object, which has to
 * outlive the sequence.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/FrameStore.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/sequence/Task.h"
#include "engine/sequence/Wait.h"
#include "engine/tween/Tween.h"
#include "tests/engine/reactive/ReactiveFixture.h"

using Engine::GameObject;
using Engine::Sequence;

namespace {

// Has no behaviour of its own: a sequence needs a component to belong to, and it ends when that
// component's object is destroyed or deactivated.
class Host : public Engine::Component {};

// Counts its frames' destruction, so a test can tell a frame was destroyed exactly once.
struct Guard {
    // Built as a local in a coroutine body, so it is destroyed with that coroutine's frame,
    // whether the body ends or is stopped at a wait. The counter is a reference because it has to
    // outlive the frame.
    explicit Guard(int& counter) : count(counter) {}
    ~Guard() { ++count; }
    int& count;
};

// Writes the number of the frame in which the wait ended. The parameters are copied into the
// coroutine frame, but frameOut stays a reference, so its target must live until the sequence ends
// or is stopped.
Sequence WaitThenMark(float seconds, bool realTime, int& frameOut) {
    if (realTime) {
        co_await Engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await Engine::WaitForSeconds(seconds);
    }
    frameOut = Engine::Time::frameCount;
}

class SequenceTest : public ReactiveFixture {
protected:
    Host& NewHost(const char* name = "Host") { return GameObject::Create(name).AddComponent<Host>(); }
};

// Game seconds grow with the time scale and real seconds ignore it. At scale 5 a 1/60 s frame
// counts as 5/60 s of game time, so one second takes 12 frames; at scale 0 it never passes.
TEST_F(SequenceTest, GameAndRealSecondsAtTimeScalesZeroOneAndFive) {
    struct Case {
        float scale;
        bool realTime;
        int frames;  // 0: never within 200 frames
    };
    for (Case c : {Case{1, false, 60}, Case{5, false, 12}, Case{0, false, 0}, Case{1, true, 60},
                   Case{5, true, 60}, Case{0, true, 60}}) {
        Engine::Time::timeScale = c.scale;
        Host& host = NewHost();
        int endedAt = -1;
        // The frame counter runs on from case to case, so the result is measured as a difference.
        const int startFrame = Engine::Time::frameCount;
        auto handle = Engine::StartSequence(host, WaitThenMark(1.0f, c.realTime, endedAt));
        RunFrames(200);
        if (c.frames == 0) {
            EXPECT_EQ(endedAt, -1);
            EXPECT_TRUE(handle.IsRunning());
        } else {
            EXPECT_EQ(endedAt - startFrame, c.frames) << "scale " << c.scale << " real " << c.realTime;
            EXPECT_FALSE(handle.IsRunning());
        }
        // Ends the sequence still waiting at scale 0 before endedAt, which it refers to, goes out
        // of scope.
        GameObject::DestroyImmediate(&host.gameObject());
    }
}

// The first entry is written inside StartSequence, before a frame has run, hence 0. Each NextFrame
// then resumes exactly one frame later, giving 1 and 2.
TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWaitThenResumesAfterUpdate) {
    Host& host = NewHost();
    std::vector<int> frames;
    auto body = [](std::vector<int>& out) -> Sequence {
        out.push_back(Engine::Time::frameCount);
        co_await Engine::NextFrame();
        out.push_back(Engine::Time::frameCount);
        co_await Engine::NextFrame();
        out.push_back(Engine::Time::frameCount);
    };
    Engine::StartSequence(host, body(frames));
    EXPECT_EQ(frames, (std::vector<int>{0}));
    RunFrames(3);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
}

// Stopping the outer sequence has to destroy the nested one it awaits as well. Each of the two
// bodies holds a Guard, so 2 means both frames are gone, and a higher count would mean a double
// destruction.
TEST_F(SequenceTest, DestroyingTheHostMidWaitDestroysEveryFrameOnce) {
    Host& host = NewHost();
    int destroyed = 0;
    bool resumed = false;
    auto inner = [](int& count, bool& after) -> Sequence {
        Guard guard(count);
        co_await Engine::WaitForSeconds(10);
        after = true;
    };
    auto outer = [&](int& count, bool& after) -> Sequence {
        Guard guard(count);
        co_await inner(count, after);
        after = true;
    };
    auto handle = Engine::StartSequence(host, outer(destroyed, resumed));
    RunFrames(5);
    GameObject::Destroy(&host.gameObject());
    RunFrames(1);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(handle.IsRunning());
    // 700 frames are about 11.7 s, past the 10 s wait, so a wait left behind would have come due
    // by now.
    RunFrames(700);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(Engine::SequenceSystem::RunningCount(), 0u);
}

TEST_F(SequenceTest, DeactivatingTheHostStopsItExplicitStopsToo) {
    Host& a = NewHost("A");
    Host& b = NewHost("B");
    Host& c = NewHost("C");
    int ends = 0;
    auto forever = [](int& count) -> Sequence {
        Guard guard(count);
        for (;;) {
            co_await Engine::NextFrame();
        }
    };
    Engine::StartSequence(a, forever(ends));
    auto hb = Engine::StartSequence(b, forever(ends));
    Engine::StartSequence(c, forever(ends));
    RunFrames(2);
    a.gameObject().SetActive(false);
    EXPECT_EQ(ends, 1) << "stops as its object is deactivated";
    hb.Stop();
    // A second Stop on an ended sequence does nothing; otherwise ends would go past 3.
    hb.Stop();
    Engine::StopAllSequences(c);
    EXPECT_EQ(ends, 3);
    // Activating the object again does not bring back the stopped sequence.
    a.gameObject().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Engine::SequenceSystem::RunningCount(), 0u);

    a.gameObject().SetActive(false);
    // An inactive host takes no new sequence: the returned handle is not running from the start.
    auto refused = Engine::StartSequence(a, forever(ends));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_EQ(Engine::SequenceSystem::RunningCount(), 0u);
}

TEST_F(SequenceTest, SequenceThatStopsOrDestroysItsHostEndsAtItsNextWait) {
    Host& host = NewHost();
    int steps = 0;
    int destroyed = 0;
    // Passed to the body by reference, because StartSequence assigns it only after the body has
    // reached its first wait. The body reads it one frame later, when it is set.
    Engine::SequenceHandle handle;
    auto body = [](Engine::SequenceHandle& self, int& step, int& count) -> Sequence {
        Guard guard(count);
        co_await Engine::NextFrame();
        ++step;
        self.Stop();
        ++step;  // still runs: it ends at its next wait
        co_await Engine::NextFrame();
        ++step;
    };
    handle = Engine::StartSequence(host, body(handle, steps, destroyed));
    RunFrames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(destroyed, 1);

    Host& other = NewHost("Other");
    // DestroyImmediate is called from the body that is still executing, so the coroutine frame
    // must survive until control reaches the next wait. Freeing it at once would take guard and
    // the parameters away from running code.
    auto immediate = [](Host& self, int& count) -> Sequence {
        Guard guard(count);
        co_await Engine::NextFrame();
        GameObject::DestroyImmediate(&self.gameObject());
        co_await Engine::NextFrame();
    };
    Engine::StartSequence(other, immediate(other, destroyed));
    RunFrames(2);
    EXPECT_EQ(destroyed, 2);
}

// A condition that already holds costs no frame, so the first entry is logged inside
// StartSequence. The second wait checks once on arrival, three times while closed and once after
// opening: 1 + 3 + 1 = 5.
TEST_F(SequenceTest, WaitUntilChecksOncePerFrameAndGoesOnAtOnceWhenAlreadyTrue) {
    Host& host = NewHost();
    int checks = 0;
    bool open = false;
    std::vector<std::string> log;
    auto body = [&]() -> Sequence {
        co_await Engine::WaitUntil([] { return true; });
        log.push_back("immediate");
        co_await Engine::WaitUntil([&] {
            ++checks;
            return open;
        });
        log.push_back("opened");
    };
    Engine::StartSequence(host, body());
    EXPECT_EQ(log, (std::vector<std::string>{"immediate"}));
    RunFrames(3);
    open = true;
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"immediate", "opened"}));
    EXPECT_EQ(checks, 5) << "at the wait, then once in each of four frames";
}

// Half a second is 30 frames. In frame 30 the first child ends, the parent goes on and the second
// child runs up to its wait, with no frame lost between them.
TEST_F(SequenceTest, NestedSequenceRunsToItsEndBeforeTheAwaiterGoesOn) {
    Host& host = NewHost();
    std::vector<std::string> log;
    // The name is taken by value, so the string lives in the coroutine frame and can still be read
    // after the wait.
    auto child = [](std::vector<std::string>& out, std::string name) -> Sequence {
        out.push_back(name + " begins");
        co_await Engine::WaitForSeconds(0.5f);
        out.push_back(name + " ends");
    };
    auto parent = [&]() -> Sequence {
        co_await child(log, "first");
        log.push_back("between");
        co_await child(log, "second");
        log.push_back("after");
    };
    Engine::StartSequence(host, parent());
    RunFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"first begins", "first ends", "between", "second begins"}));
    RunFrames(30);
    EXPECT_EQ(log.back(), "after");
}

// Covers a throw in a nested sequence, which also ends its awaiter, and a throw in a WaitUntil
// condition checked during a frame. Each gives one error, and RunFrames itself must not throw.
TEST_F(SequenceTest, AnEscapingExceptionIsLoggedAndTheLoopGoesOn) {
    const bool wasEnabled = Engine::Log::IsEnabled();
    Engine::Log::SetEnabled(true);
    std::vector<std::string> errors;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view message) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    Host& host = NewHost("Thrower");
    auto failing = []() -> Sequence {
        co_await Engine::NextFrame();
        throw std::runtime_error("no route");
    };
    auto awaiting = [&](bool& after) -> Sequence {
        co_await failing();
        after = true;
    };
    bool after = false;
    auto handle = Engine::StartSequence(host, awaiting(after));
    auto predicate = []() -> Sequence {
        // Lives in the coroutine frame, which stays in place while suspended, so the condition may
        // refer to it. The first check, at the wait, returns false; the second, one frame later,
        // throws.
        int checks = 0;
        co_await Engine::WaitUntil([&checks]() -> bool {
            if (++checks > 1) {
                throw std::runtime_error("bad check");
            }
            return false;
        });
    };
    Engine::StartSequence(host, predicate());
    EXPECT_NO_THROW(RunFrames(3));
    // Put back before the checks, since the sink writes to a local and a failed ASSERT leaves the
    // test early.
    Engine::Log::SetSink(previous);
    Engine::Log::SetEnabled(wasEnabled);
    EXPECT_FALSE(after);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("no route"), std::string::npos);
    EXPECT_NE(errors[0].find("Thrower"), std::string::npos);
    EXPECT_NE(errors[1].find("bad check"), std::string::npos);
}

// Resumes follow fixed steps and not frames: at speed 5 three frames bring at least 11, and at
// scale 0 ten frames bring none.
TEST_F(SequenceTest, NextFixedStepWaitsForAFixedStep) {
    Host& host = NewHost();
    int resumes = 0;
    auto body = [](int& count) -> Sequence {
        for (;;) {
            co_await Engine::NextFixedStep();
            ++count;
        }
    };
    Engine::StartSequence(host, body(resumes));
    Engine::Time::timeScale = 5;
    RunFrames(3);
    EXPECT_GE(resumes, 11) << "several fixed steps per frame at speed 5";
    Engine::Time::timeScale = 0;
    const int paused = resumes;
    RunFrames(10);
    EXPECT_EQ(resumes, paused);
}

// Copies of a Task share one state, so setting the result on pending reaches the copy held in the
// coroutine frame. SetResult runs continuations before it returns, while an awaiting sequence goes
// on in the next frame. Awaiting a completed task costs no frame, so the last two entries come in
// the same one.
TEST_F(SequenceTest, TaskResultsReachAwaitersAndContinuations) {
    Host& host = NewHost();
    Engine::Task<int> pending;
    std::vector<std::string> log;
    pending.ContinueWith([&](const int& value) { log.push_back("continued " + std::to_string(value)); });
    auto body = [&](Engine::Task<int> task) -> Sequence {
        int value = co_await task;
        log.push_back("awaited " + std::to_string(value));
        co_await Engine::Task<>::Completed();
        log.push_back("done at once");
    };
    Engine::StartSequence(host, body(pending));
    RunFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(pending.IsCompleted());
    EXPECT_THROW(static_cast<void>(pending.Result()), std::logic_error);
    pending.SetResult(7);
    EXPECT_EQ(log, (std::vector<std::string>{"continued 7"})) << "the sequence resumes in the frame loop";
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"continued 7", "awaited 7", "done at once"}));

    auto ready = Engine::Task<std::string>::FromResult("saved");
    std::string seen;
    // Added after completion, the continuation runs at once.
    ready.ContinueWith([&](const std::string& value) { seen = value; });
    EXPECT_TRUE(ready.IsCompleted());
    EXPECT_EQ(seen, "saved");
    EXPECT_EQ(ready.Result(), "saved");
}

// The task completes after the stop, and its completion must not resume a coroutine that has
// already been ended.
TEST_F(SequenceTest, StoppedWhileAwaitingATaskNeverResumes) {
    Host& host = NewHost();
    Engine::Task<> pending;
    bool resumed = false;
    auto body = [&](Engine::Task<> task) -> Sequence {
        co_await task;
        resumed = true;
    };
    auto handle = Engine::StartSequence(host, body(pending));
    handle.Stop();
    pending.SetResult();
    RunFrames(2);
    EXPECT_FALSE(resumed);
}

// At speed 5, 1 s takes 12 frames and 0.5 s takes 6, so the waits end in frames 12 and 18. In
// frame 12 the first tween has landed and the second is started but has not moved the camera yet,
// which the exact comparison relies on.
TEST_F(SequenceTest, SequenceOfWaitsAndTweensAsTheStoryScenesUseThem) {
    Host& host = NewHost();
    auto& camera = GameObject::Create("Camera").transform();
    std::vector<int> frames;
    auto scene = [&]() -> Sequence {
        Engine::Tween::LocalMove(camera, {0, 0, 5}, 1.0f);
        co_await Engine::WaitForSeconds(1.0f);
        frames.push_back(Engine::Time::frameCount);
        Engine::Tween::LocalMove(camera, {0, 0, 0}, 0.5f).SetEase(Engine::Ease::Linear);
        co_await Engine::WaitForSeconds(0.5f);
        frames.push_back(Engine::Time::frameCount);
    };
    Engine::Time::timeScale = 5;
    Engine::StartSequence(host, scene());
    RunFrames(12);
    EXPECT_EQ(camera.localPosition(), glm::vec3(0, 0, 5));
    RunFrames(6);
    EXPECT_EQ(camera.localPosition(), glm::vec3(0));
    EXPECT_EQ(frames, (std::vector<int>{12, 18}));
}

Sequence HoldThenWrite(int frames, int value, std::vector<int>& out) {
    int kept = value;  // lives in the frame, so a frame shared by two sequences shows
    for (int i = 0; i < frames; ++i) {
        co_await Engine::NextFrame();
    }
    out.push_back(kept);
}

// Frames and states of ended sequences are kept and used again: restarting a one-shot costs no
// new storage, and sequences running at once on reused storage never share it.
TEST_F(SequenceTest, StorageOfEndedSequencesIsReusedAndNeverShared) {
    Host& host = NewHost();
    std::vector<int> out;
    // Adds up the kept counts over sizes 64 to 4096 in steps of 64, so the check need not know
    // which size a coroutine frame has.
    const auto kept = [] {
        size_t total = 0;
        for (size_t size = 64; size <= 4096; size += 64) {
            total += Engine::FrameStore::Kept(size);
        }
        return total;
    };
    // The runner lets go of an ended state at the next start, so two rounds fill the store.
    for (int i = 0; i < 2; ++i) {
        Engine::StartSequence(host, HoldThenWrite(5, i, out)).Stop();
    }
    const size_t warm = kept();
    for (int i = 0; i < 100; ++i) {
        Engine::StartSequence(host, HoldThenWrite(5, i, out)).Stop();
    }
    EXPECT_EQ(kept(), warm) << "a restarted sequence takes back what the last one left";
    EXPECT_TRUE(out.empty());

    std::vector<int> expected;
    // Sequence i waits 40 - i frames, so the last one started ends first: 39 after one frame, 0
    // after forty. Inserting each i at the front builds that order, and a value overwritten
    // through shared storage would show up in out.
    for (int i = 0; i < 40; ++i) {
        Engine::StartSequence(host, HoldThenWrite(40 - i, i, out));
        expected.insert(expected.begin(), i);
    }
    RunFrames(45);
    EXPECT_EQ(out, expected);
}

}  // namespace
