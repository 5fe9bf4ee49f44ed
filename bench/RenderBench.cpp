#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "BattleRender.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/GraphicsSystem.h"

// Frame time of a battle-sized scene under whatever GL the machine has (llvmpipe here): a board,
// N walking enemies, 60 units, a full interface canvas of 300 quads. Run with LP_NUM_THREADS=2 to
// see a two-core phone-like budget.
namespace {

using BattleRender::BuildBattle;

void BM_BattleFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Engine::Application app(Engine::RunMode::Headless);
    Engine::GraphicsOptions options;
    options.window.vsync = false;
    options.renderer.msaaSamples = state.range(1) == 0 ? 4 : 0;
    options.renderer.fxaa = state.range(1) == 1;
    Engine::GraphicsSystem* graphics = Engine::GraphicsSystem::Install(app, options);
    if (!graphics) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const glm::ivec2 size = graphics->window().drawableSize();
    BuildBattle(enemies, graphics->ui(), size.x, size.y);
    for (int i = 0; i < 10; ++i) {
        app.RunFrame();
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.RunFrame();
        graphics->renderer().Finish();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    state.counters["draw_calls"] = graphics->renderer().stats().drawCalls;
    state.counters["triangles"] = graphics->renderer().stats().triangles;
}

// Arguments: enemies, anti-aliasing (0 MSAA 4x, 1 FXAA, 2 none).
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{100, 1000}, {0, 1, 2}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
