/*
 * Checks when timers fire, counted in frames of exactly 1/60 s, and when they must stay silent.
 * Tests subscribe, run a number of frames and compare tick counts or firing frames, so one second
 * means 60 frames at normal speed.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/TimerScheduler.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/reactive/ReactiveFixture.h"

using Engine::Observable;

namespace {

class TimerTest : public ReactiveFixture {
protected:
    // The frame (counted from 1) in which a timer fires, or 0.
    int FrameOfTimer(float seconds, bool realTime, int maxFrames = 200) {
        int firedAt = 0;
        int frame = 0;
        // The handle dies on return, which cancels a timer that has not fired and keeps it from
        // running into the next case.
        auto timer = Observable::Timer(seconds, realTime).Subscribe([&] { firedAt = frame; });
        for (frame = 1; frame <= maxFrames && firedAt == 0; ++frame) {
            RunFrames(1);
        }
        return firedAt;
    }
};

TEST_F(TimerTest, GameTimersFollowTheTimeScaleRealTimersDoNot) {
    struct Case {
        float scale;
        bool realTime;
        int frame;
    };
    for (Case c : {Case{1, false, 60}, Case{5, false, 12}, Case{0, false, 0}, Case{1, true, 60},
                   Case{5, true, 60}, Case{0, true, 60}}) {
        // Not reset here, as the fixture's TearDown puts the scale back to 1. At scale 5 a game
        // second takes 60 / 5 = 12 frames, and at 0 it never ends, hence the expected 0.
        Engine::Time::timeScale = c.scale;
        EXPECT_EQ(FrameOfTimer(1.0f, c.realTime), c.frame) << "scale " << c.scale << " real " << c.realTime;
    }
}

TEST_F(TimerTest, IntervalRepeatsUntilDisposed) {
    int ticks = 0;
    auto interval = Observable::Interval(0.5f).Subscribe([&] { ++ticks; });
    RunFrames(90);
    // Half a second is 30 frames, so the ticks fall in frames 30, 60 and 90.
    EXPECT_EQ(ticks, 3);
    interval.Dispose();
    RunFrames(60);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Engine::TimerScheduler::PendingCount(), 0u);
}

TEST_F(TimerTest, TimerBoundToAnObjectNeverFiresAfterIt) {
    int fired = 0;
    auto& view = Engine::GameObject::Create("View");
    Observable::Timer(0.5f).Subscribe([&] { ++fired; }).AddTo(view);
    RunFrames(10);
    // Destroyed after 10 of the 30 frames the timer needs, and the frames run below go well past
    // its due time.
    Engine::GameObject::Destroy(&view);
    RunFrames(60);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, CallbackMayResetTheScheduler) {
    int fired = 0;
    auto a = Observable::Timer(0.1f).Subscribe([&] {
        ++fired;
        // Both timers are due in the same frame, so this empties the scheduler while it is working
        // through them. The second must not fire afterwards.
        Engine::TimerScheduler::Reset();
    });
    auto b = Observable::Timer(0.1f).Subscribe([&] { ++fired; });
    RunFrames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, TimerStartedByAnotherTimerCountsFromTheNextFrame) {
    int frame = 0;
    int firedAt = 0;
    Engine::Disposable second;
    app->AddHook(Engine::Application::Phase::Input, [&] { ++frame; });
    auto first = Observable::Timer(10.0f / 60.0f).Subscribe([&] {
        EXPECT_EQ(frame, 10);
        // Stored outside the callback, since a local handle would cancel the new timer on return.
        // Started in frame 10, it counts frames 11 to 70.
        second = Observable::Timer(1.0f).Subscribe([&] { firedAt = frame; });
    });
    RunFrames(80);
    EXPECT_EQ(firedAt, 70);
}

}  // namespace
