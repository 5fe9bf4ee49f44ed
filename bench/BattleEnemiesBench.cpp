// Enemies-only battles on the longest board (stage-26, a road of about 100 tiles): 100, 1,000 and
// 3,000 enemies walking, ailing, dying and spawning. Each measured frame runs exactly one fixed step,
// so a frame is one whole simulation step: the battle and every enemy in the fixed step, the crowd,
// timers and tweens. Reports the median and 99th percentile of a step, and the heap allocations of
// our code (operator new) in steps where enemies only walk and ail, and in steps with a spawn or death.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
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
#include "game/enemies/EnemyView.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusablePool.h"
#include "game/stages/GameContext.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGroupData.h"
#include "game/terrain/TerrainViews.h"

namespace {

using namespace Project;
using Clock = std::chrono::steady_clock;

constexpr int measuredSteps = 600;

class Scenario {
public:
    explicit Scenario(int population) : target(population) {
        app = MakeBattleBenchEngine();

        auto context = std::make_shared<GameContext>(false);
        context->title = "Bench";
        context->terrainFile = "stage-26";
        context->life = 100000000;
        // The first wave plays; the second says how many the board holds, so the battle's pools
        // are filled for them as it loads.
        context->waves = WaveList{std::make_shared<WaveGroupData>(EnemyKind::Zenkel, 1, 0.75f, 0),
                                  std::make_shared<IntervalData>(),
                                  std::make_shared<WaveGroupData>(EnemyKind::Zenkel, population, 0.75f, 0)};
        battle = &GameFactory::Instantiate(context);
        battle->StartWave();
        route = battle->Terrain().routes[0];
        enemies.reserve(static_cast<size_t>(target) * 2);
        // Spread along the road from the start.
        for (int i = 0; i < target; ++i) {
            Spawn(static_cast<size_t>(i) * (route.size() - 2) / static_cast<size_t>(target));
        }
        for (int i = 0; i < 120; ++i) {
            Step(i, false);
        }
    }

    ~Scenario() {
        battle->Dispose();
        app->RunFrame();
        ReusablePool::Clear();
        app.reset();
        Engine::PhysicsSystem::Reset();
    }

    // One frame; `churn` kills one enemy and spawns one in its place every fourth step.
    void Step(int index, bool churn) {
        const bool changes = churn && index % 4 == 0;
        const long before = static_cast<long>(CountingAllocator::Now().newCalls);
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMicros();
        EnemyView* a = Pick(static_cast<size_t>(index) * 7919);
        EnemyView* b = Pick(static_cast<size_t>(index) * 104729 + 13);
        if (a) {
            a->SetDebuff({DebuffKind::Burning, 1.0f, 0.5f});
        }
        if (b) {
            b->SetDebuff({DebuffKind::Slow, 1.0f, 0.5f});
        }
        if (changes) {
            if (EnemyView* victim = Pick(static_cast<size_t>(index) * 31)) {
                victim->TakePhysicalDamage(1e6f, AttackKind::Normal, {}, nullptr, Engine::Color::black(),
                                           false, true);
            }
        }
        // Arrivals and deaths are replaced, keeping the board at its population.
        while (changes && battle->Enemies().EnemyCount.Value() < target) {
            Spawn(0);
        }
        app->RunFrame();
        const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        const double cpuMicros = ThreadCpuMicros() - cpuStart;
        const long made = static_cast<long>(CountingAllocator::Now().newCalls) - before;
        (changes ? churnAllocations : walkAllocations).push_back(static_cast<double>(made));
        steps.push_back(micros);
        cpuSteps.push_back(cpuMicros);
    }

    void ClearFigures() {
        steps.clear();
        cpuSteps.clear();
        walkAllocations.clear();
        churnAllocations.clear();
    }

    int Alive() const { return battle->Enemies().EnemyCount.Value(); }

    std::vector<double> steps, cpuSteps, walkAllocations, churnAllocations;

private:
    void Spawn(size_t from) {
        const std::vector<glm::ivec2> rest(route.begin() + static_cast<std::ptrdiff_t>(from), route.end());
        battle->Enemies().SpawnEnemy(EnemyKind::Zenkel, rest);
        // The newest child is the enemy just made or reused.
        auto& children = battle->gameObject().children();
        auto* enemy = children.back()->GetComponent<EnemyView>();
        auto slot =
            std::find_if(enemies.begin(), enemies.end(), [](const PooledRef<EnemyView>& e) { return !e; });
        if (slot == enemies.end()) {
            enemies.emplace_back(enemy);
        } else {
            *slot = PooledRef<EnemyView>(enemy);
        }
    }

    EnemyView* Pick(size_t seed) {
        for (size_t tries = 0; tries < 8 && !enemies.empty(); ++tries) {
            if (EnemyView* enemy = enemies[(seed + tries) % enemies.size()].Get()) {
                return enemy;
            }
        }
        return nullptr;
    }

    int target;
    std::unique_ptr<Engine::Application> app;
    GameView* battle = nullptr;
    std::vector<glm::ivec2> route;
    std::vector<PooledRef<EnemyView>> enemies;
};

void BM_EnemiesStep(benchmark::State& state) {
    Scenario scenario(static_cast<int>(state.range(0)));
    scenario.ClearFigures();
    int index = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scenario.Step(index++, true);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["step_median_us"] = Percentile(scenario.steps, 0.5);
    state.counters["step_p99_us"] = Percentile(scenario.steps, 0.99);
    state.counters["cpu_median_us"] = Percentile(scenario.cpuSteps, 0.5);
    state.counters["cpu_p99_us"] = Percentile(scenario.cpuSteps, 0.99);
    state.counters["allocs_walk_step_median"] = Percentile(scenario.walkAllocations, 0.5);
    state.counters["allocs_walk_step_max"] = Percentile(scenario.walkAllocations, 1.0);
    state.counters["allocs_churn_step_median"] = Percentile(scenario.churnAllocations, 0.5);
    state.counters["allocs_churn_step_max"] = Percentile(scenario.churnAllocations, 1.0);
    state.counters["alive"] = scenario.Alive();
}
BENCHMARK(BM_EnemiesStep)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(measuredSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
