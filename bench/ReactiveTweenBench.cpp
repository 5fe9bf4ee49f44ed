/*
 * Times two operations that do many small jobs in one call: advancing thousands of live tweens,
 * and fanning one event out to many subscribers. Setup stays outside the timed loops, so each loop
 * holds a single call. The item count is the iterations times the number of tweens or subscribers,
 * which turns the result into a rate per tween or per callback.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

// One tween pass over 5,000 running tweens: moves, scales and rotations of separate objects.
void BM_FiveThousandTweensPerFrame(benchmark::State& state) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::ReactiveSystem::Install(app);
    constexpr int count = 5000;
    std::vector<Engine::Transform*> transforms;
    for (int i = 0; i < count; ++i) {
        transforms.push_back(&Engine::GameObject::Create("Tweened").transform());
    }
    for (int i = 0; i < count; ++i) {
        Engine::Transform& t = *transforms[i];
        // The remainder splits the 5,000 into 1,667 moves, 1,667 scales and 1,666 rotations. The
        // huge duration is there so that none ends during the run and shrinks the load.
        switch (i % 3) {
            case 0:
                Engine::Tween::Move(t, {1, 2, 3}, 1e6f);
                break;
            case 1:
                Engine::Tween::Scale(t, 2.0f, 1e6f).SetEase(Engine::Ease::OutBounce);
                break;
            default:
                Engine::Tween::LocalRotate(t, {0, 90, 0}, 1e6f);
                break;
        }
    }
    // One whole frame runs first, which keeps first-frame work out of the timing.
    app.RunFrame();
    for (auto _ : state) {
        Engine::TweenSystem::Update();
    }
    state.counters["tweens"] = static_cast<double>(Engine::Tween::ActiveCount());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FiveThousandTweensPerFrame)->Unit(benchmark::kMicrosecond);

// Publishing one event to 1,000 subscribers.
void BM_SubjectFanOut(benchmark::State& state) {
    Engine::Subject<int> subject;
    std::vector<Engine::Disposable> subscriptions;
    long long sum = 0;
    for (int i = 0; i < 1000; ++i) {
        subscriptions.push_back(subject.Subscribe([&sum](int value) { sum += value; }));
    }
    for (auto _ : state) {
        subject.OnNext(1);
    }
    // Keeps the sum in use, so the compiler cannot drop the additions.
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SubjectFanOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
