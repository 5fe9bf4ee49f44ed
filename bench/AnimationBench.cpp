#include <benchmark/benchmark.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"

namespace {

// The demo figure: twelve primitives, five animated parts while walking.
void BM_AnimatorsWalking(benchmark::State& state) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::EngineOptions options;
    options.graphics = false;
    Engine::EngineRuntime::Install(app, options);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::Templates::Instantiate("Prefabs/Demo/AnimatedFigure")
            .GetComponent<Engine::Animator>()
            ->SetFloat("WalkingSpeed", 0.5f + float(i % 7) * 0.1f);
    }
    for (auto _ : state) {
        Engine::AnimationSystem::Update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorsWalking)->Arg(1000)->Unit(benchmark::kMillisecond);

// Baked figures only start clips: their frame cost is the draw, not the animator.
void BM_BakedFiguresSpawned(benchmark::State& state) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::EngineOptions options;
    options.graphics = false;
    Engine::EngineRuntime::Install(app, options);
    Project::RegisterGameComponents();
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::GameObject*> figures(count);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            figures[i] = &Engine::Templates::Instantiate("Prefabs/Demo/BakedFigure");
        }
        state.PauseTiming();
        for (auto* figure : figures) {
            Engine::GameObject::DestroyImmediate(figure);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BakedFiguresSpawned)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
