// A crowded battle board: 1,000 enemies walking a 30 x 20 board with walls, 100 units casting 12 rays
// each every half second, 300 projectiles doing overlap queries and 40 fan hitters as triggers.
// Reports the median and 99th percentile of one fixed step of physics and navigation, and its parts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "S2Scenario.h"

using namespace Engine;
using S2::Clock;
using S2::Scenario;

namespace {

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

void BM_S2Step(benchmark::State& state) {
    Scenario scenario;
    scenario.ClearFigures();
    int index = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scenario.Step(index++);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["total_median_us"] = Percentile(scenario.total, 0.5);
    state.counters["total_p99_us"] = Percentile(scenario.total, 0.99);
    state.counters["nav_median_us"] = Percentile(scenario.nav, 0.5);
    state.counters["nav_p99_us"] = Percentile(scenario.nav, 0.99);
    state.counters["physics_step_median_us"] = Percentile(scenario.physics, 0.5);
    state.counters["physics_step_p99_us"] = Percentile(scenario.physics, 0.99);
    state.counters["rays_median_us"] = Percentile(scenario.rays, 0.5);
    state.counters["overlaps_median_us"] = Percentile(scenario.overlaps, 0.5);
    state.counters["ray_hits"] = static_cast<double>(scenario.rayHits);
    state.counters["overlap_hits"] = static_cast<double>(scenario.overlapHits);
    state.counters["trigger_hits"] = static_cast<double>(scenario.TriggerHits());
}
BENCHMARK(BM_S2Step)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
