/*
 * Measures three costs of animated figures: updating live animators, spawning baked figures, and
 * drawing whole frames of either sort. The first two install the engine without graphics, so no
 * drawing enters their times; the third needs a graphics system and skips itself without one. The
 * library may call a benchmark function several times with different iteration counts, so each
 * call sets up its own Application and scene.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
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
        // Seven speeds from 0.5 to 1.1 repeat over the figures, so they do not all walk in step;
        // figure 9 gets 0.5 + 2 * 0.1 = 0.7.
        Engine::Templates::Instantiate("Prefabs/Demo/AnimatedFigure")
            .GetComponent<Engine::Animator>()
            ->SetFloat("WalkingSpeed", 0.5f + float(i % 7) * 0.1f);
    }
    for (auto _ : state) {
        // Calls the system directly with a fixed step instead of running a frame, which keeps
        // other systems out of the time.
        Engine::AnimationSystem::Update(1.0f / 60.0f);
    }
    // One item is one figure updated once, so the reported rate is figure updates a second.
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
        // Removal stays out of the measured time, and each iteration starts without the figures of
        // the one before.
        state.PauseTiming();
        for (auto* figure : figures) {
            Engine::GameObject::DestroyImmediate(figure);
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BakedFiguresSpawned)->Arg(100)->Unit(benchmark::kMillisecond);

// Whole frames of N walking figures drawn offscreen, baked (one mesh, one instanced call per clip)
// against made of their twelve parts with a live animator. Reports draw calls per frame.
void BM_FiguresDrawn(benchmark::State& state) {
    const bool baked = state.range(0) == 1;
    const int count = static_cast<int>(state.range(1));
    Engine::Application app(Engine::RunMode::Headless);
    Engine::EngineOptions options;
    // With vsync on, a frame could wait for the display and the time would show that wait instead
    // of the work.
    options.graphicsOptions.window.vsync = false;
    Engine::GraphicsSystem* graphics = Engine::EngineRuntime::Install(app, options);
    if (!graphics) {
        state.SkipWithError("no GL context");
        return;
    }
    Project::RegisterGameComponents();
    auto& camera = Engine::GameObject::Create("Camera");
    camera.transform().SetPosition({0, 22, -22});
    camera.transform().LookAt({0, 0, 2});
    camera.AddComponent<Engine::Camera>();
    auto& sun = Engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -35, 0});
    sun.AddComponent<Engine::Light>();
    for (int i = 0; i < count; ++i) {
        auto& figure = Engine::Templates::Instantiate(baked ? "Prefabs/Demo/BakedFigure"
                                                            : "Prefabs/Demo/AnimatedFigure");
        // Rows of 25, spaced 1.6 apart: figure 30 is column 5 of row 1, at x = -20 + 8 = -12 and z
        // = -10 + 1.6 = -8.4.
        figure.transform().SetPosition({-20.0f + float(i % 25) * 1.6f, 0, -10.0f + float(i / 25) * 1.6f});
    }
    // One untimed frame first, so work done only on the first draw is not measured.
    app.RunFrame();
    for (auto _ : state) {
        app.RunFrame();
    }
    // The counters are read once after the loop, so they show the renderer's last figures and not
    // an average over the frames.
    state.counters["drawCalls"] = graphics->renderer().stats().drawCalls;
    state.counters["shadowCalls"] = graphics->renderer().stats().shadowDrawCalls;
    state.counters["triangles"] = graphics->renderer().stats().triangles;
}
BENCHMARK(BM_FiguresDrawn)
    ->ArgNames({"baked", "figures"})
    ->Args({1, 300})
    ->Args({0, 300})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
