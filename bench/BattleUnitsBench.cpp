// Full battles on the longest board (stage-26): S1 with 100 enemies and 30 units, S2 with 1,000
// enemies and 100 units (as many as its foundations hold, 77), and S2's enemies without units for
// what the units add; units of every shooting family firing
// their projectiles, sweeps and sprays. Each measured frame runs exactly one fixed step, so a frame is
// one whole simulation step. Reports the median and 99th percentile of a step, the heap allocations of
// our code (operator new) per step, and the cost of a build, a sale and an upgrade with the board full.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/BattleBenchEngine.h"
#include "bench/BenchStats.h"
#include "bench/CountingAllocator.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIComponentFields.h"
#include "game/battle/BattleComponents.h"
#include "game/battle/GameFactory.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/pool/ReusablePool.h"
#include "game/stages/GameContext.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGroupData.h"
#include "game/terrain/TerrainViews.h"

namespace {

using namespace Project;
using Clock = std::chrono::steady_clock;

constexpr int measuredSteps = 600;

const std::vector<TowerKind> mix{TowerKind::Cannon_Damage3,   TowerKind::Sniper_Speed3,
                                 TowerKind::Sprinkler_Speed3, TowerKind::Hammerer_Speed3,
                                 TowerKind::Gluer_Speed3,     TowerKind::Warrior_Range2,
                                 TowerKind::Freezer_Speed3,   TowerKind::Magician_Speed3};

class Scenario {
public:
    Scenario(int population, int units) : target(population) {
        app = MakeBattleBenchEngine();

        auto context = std::make_shared<GameContext>(true);
        context->title = "Bench";
        context->terrainFile = "stage-26";
        context->life = 100000000;
        context->money = 100000000;
        // The first wave plays; the second says how many the board holds, so the battle's pools
        // are filled for them as it loads.
        context->waves = WaveList{
            std::make_shared<WaveGroupData>(EnemyKind::Zenkel, 1, 0.75f, 0), std::make_shared<IntervalData>(),
            std::make_shared<WaveGroupData>(EnemyKind::ZenkelGiant, population, 0.75f, 0)};
        battle = &GameFactory::Instantiate(context);
        // Upgraded kinds are placed whole: build the base, then climb to the kind in the mix.
        const auto& foundations = battle->Terrain().foundations;
        placed = std::min(units, static_cast<int>(foundations.size()));
        for (int i = 0; i < placed; ++i) {
            Place(foundations[static_cast<size_t>(i)], mix[static_cast<size_t>(i) % mix.size()]);
        }
        battle->StartWave();
        route = battle->Terrain().routes[0];
        for (int i = 0; i < target; ++i) {
            Spawn(static_cast<size_t>(i) * (route.size() - 2) / static_cast<size_t>(target));
        }
        for (int i = 0; i < 120; ++i) {
            Step(false);
        }
    }

    ~Scenario() {
        battle->Dispose();
        app->RunFrame();
        ReusablePool::Clear();
        app.reset();
        Engine::PhysicsSystem::Reset();
    }

    void Step(bool record) {
        const long before = static_cast<long>(CountingAllocator::Now().newCalls);
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMicros();
        // Deaths are replaced, keeping the board at its population.
        while (battle->Enemies().EnemyCount.Value() < target) {
            Spawn(0);
        }
        app->RunFrame();
        const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        const double cpuMicros = ThreadCpuMicros() - cpuStart;
        if (record) {
            steps.push_back(micros);
            cpuSteps.push_back(cpuMicros);
            stepAllocations.push_back(
                static_cast<double>(static_cast<long>(CountingAllocator::Now().newCalls) - before));
        }
    }

    // Sells the first unit and builds it again, then upgrades one: the cost of each in its frame.
    void Rebuild() {
        const glm::ivec2 at = battle->Terrain().foundations.front();
        const auto timed = [this](auto&& action) {
            const auto start = Clock::now();
            action();
            app->RunFrame();
            return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        };
        sellMicros = timed([&] { battle->Towers().Sell(at); });
        buildMicros = timed([&] { battle->Towers().Build(TowerKind::Cannon, at); });
        upgradeMicros = timed([&] { battle->Towers().Upgrade(at, TowerKind::Cannon_Damage1); });
    }

    int Alive() const { return battle->Enemies().EnemyCount.Value(); }
    int Units() const { return battle->Towers().NumberOfTowers.Value(); }

    std::vector<double> steps, cpuSteps, stepAllocations;
    double sellMicros = 0.0, buildMicros = 0.0, upgradeMicros = 0.0;

private:
    void Place(glm::ivec2 at, TowerKind kind) {
        std::vector<TowerKind> chain{kind};
        while (Master::GetRootTower(chain.front()) != chain.front()) {
            for (const ITowerMaster* master : Master::GetTowerMasters()) {
                const auto& next = master->successors;
                if (std::find(next.begin(), next.end(), chain.front()) != next.end()) {
                    chain.insert(chain.begin(), master->kind);
                    break;
                }
            }
        }
        battle->Towers().Build(chain.front(), at);
        for (size_t i = 1; i < chain.size(); ++i) {
            battle->Towers().Upgrade(at, chain[i]);
        }
    }

    void Spawn(size_t from) {
        const std::vector<glm::ivec2> rest(route.begin() + static_cast<std::ptrdiff_t>(from), route.end());
        battle->Enemies().SpawnEnemy(EnemyKind::ZenkelGiant, rest);
    }

    int target;
    int placed = 0;
    std::unique_ptr<Engine::Application> app;
    GameView* battle = nullptr;
    std::vector<glm::ivec2> route;
};

void BM_UnitsBattleStep(benchmark::State& state) {
    Scenario scenario(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        const auto start = Clock::now();
        scenario.Step(true);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    scenario.Rebuild();
    state.counters["step_median_us"] = Percentile(scenario.steps, 0.5);
    state.counters["step_p99_us"] = Percentile(scenario.steps, 0.99);
    state.counters["cpu_median_us"] = Percentile(scenario.cpuSteps, 0.5);
    state.counters["cpu_p99_us"] = Percentile(scenario.cpuSteps, 0.99);
    state.counters["allocs_step_median"] = Percentile(scenario.stepAllocations, 0.5);
    state.counters["allocs_step_max"] = Percentile(scenario.stepAllocations, 1.0);
    state.counters["sell_us"] = scenario.sellMicros;
    state.counters["build_us"] = scenario.buildMicros;
    state.counters["upgrade_us"] = scenario.upgradeMicros;
    state.counters["alive"] = scenario.Alive();
    state.counters["units"] = scenario.Units();
}
BENCHMARK(BM_UnitsBattleStep)
    ->Args({100, 30})
    ->Args({1000, 0})
    ->Args({1000, 100})
    ->Args({3000, 100})
    ->Iterations(measuredSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
