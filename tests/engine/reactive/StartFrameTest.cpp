/*
 * Checks that timers, tweens and sequence waits leave out the frame they are started in, whichever
 * phase starts them. Every kind is paired with every phase, and each pair becomes one named test.
 * A hook in the chosen phase starts the work in frame 10, and its completion callback records the
 * frame in which it ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/sequence/Wait.h"
#include "engine/tween/Tween.h"
#include "tests/engine/reactive/ReactiveFixture.h"

namespace {

using Phase = Engine::Application::Phase;

// An empty component, needed because a sequence is started on one.
class Host : public Engine::Component {};

// The callback is taken by value, so the coroutine's frame owns it while suspended. A reference
// would dangle once the caller had returned.
Engine::Sequence WaitThen(bool nextFrame, std::function<void()> done) {
    if (nextFrame) {
        co_await Engine::NextFrame();
    } else {
        co_await Engine::WaitForSeconds(1.0f);
    }
    done();
}

enum class Kind { Timer, Tween, Wait, NextFrame };

struct Case {
    Kind kind;
    Phase phase;
};

// Started anywhere inside frame 10, one second counts frames 11 to 70 and the next frame is 11:
// never the frame it starts in, also when a click starts it in the Input phase.
class StartFrameTest : public ReactiveFixture, public ::testing::WithParamInterface<Case> {
protected:
    void Start(Kind kind, std::function<void()> done) {
        switch (kind) {
            case Kind::Timer:
                timer = Engine::Observable::Timer(1.0f).Subscribe(std::move(done));
                break;
            case Kind::Tween:
                Engine::Tween::To<float>([this] { return value; }, [this](const float& v) { value = v; },
                                         1.0f, 1.0f)
                    .OnComplete(std::move(done));
                break;
            case Kind::Wait:
            case Kind::NextFrame:
                Engine::StartSequence(Engine::GameObject::Create("Host").AddComponent<Host>(),
                                      WaitThen(kind == Kind::NextFrame, std::move(done)));
                break;
        }
    }

    // Kept as a member because a subscription ends with its handle. A local in Start would cancel
    // the timer on return.
    Engine::Disposable timer;
    float value = 0;
};

TEST_P(StartFrameTest, NeverCountsTheFrameItStartsIn) {
    int frame = 0;
    int doneAt = 0;
    bool started = false;
    // Registered before the starting hook, so that when both run in the Input phase the frame
    // number is already 10 as the work starts.
    app->AddHook(Phase::Input, [&] { ++frame; });
    app->AddHook(GetParam().phase, [&] {
        // The flag keeps it to one start, even if the phase's hook runs again within frame 10.
        if (frame == 10 && !started) {
            started = true;
            Start(GetParam().kind, [&] { doneAt = frame; });
        }
    });
    // Ten frames more than the longest case needs, so a late completion is recorded with its real
    // frame instead of leaving 0.
    RunFrames(80);
    EXPECT_EQ(doneAt, GetParam().kind == Kind::NextFrame ? 11 : 70);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Kind kind : {Kind::Timer, Kind::Tween, Kind::Wait, Kind::NextFrame}) {
        // Count serves as the end of the enum, so a phase added before it is tested without a
        // change here.
        for (int phase = 0; phase < static_cast<int>(Phase::Count); ++phase) {
            cases.push_back({kind, static_cast<Phase>(phase)});
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // Both arrays are indexed by enum value, so they must keep the order of Kind and Phase and
    // gain a name for each new value, or the lookup reads the wrong name or past the end.
    constexpr const char* kinds[] = {"Timer", "Tween", "Wait", "NextFrame"};
    constexpr const char* phases[] = {"Input",  "FixedStep",  "Update", "Sequences",
                                      "Tweens", "LateUpdate", "Render", "EndOfFrame"};
    return std::string(kinds[static_cast<int>(info.param.kind)]) + "In" +
           phases[static_cast<int>(info.param.phase)];
}

INSTANTIATE_TEST_SUITE_P(KindsAndPhases, StartFrameTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
