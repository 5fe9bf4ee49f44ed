// Reading square terrains of start tiles, the worst case for the area search: every tile is a start
// and every start a route. The fitted complexity shows whether the reader stays linear in the tiles.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/resources/Image.h"
#include "game/terrain/TerrainReader.h"

namespace {

void ReadStartTiles(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Engine::Image image(side, side, Engine::Color(1, 0, 0, 1));
    Engine::Log::SetEnabled(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Project::TerrainReader::Read(image));
    }
    state.SetComplexityN(static_cast<int64_t>(side) * side);
}

}  // namespace

BENCHMARK(ReadStartTiles)
    ->RangeMultiplier(2)
    ->Range(32, Project::TerrainReader::kMaxSide)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
