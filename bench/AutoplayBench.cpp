// Whole battles headless without pictures, as tools/balance plays them: stage-01 with waves started
// by themselves at speed 1 (the "times real time" figure), and 30-wave stages played by the strong
// bot (which plays at speed 5). Reports the wall time of a battle and game seconds per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineRuntime.h"
#include "game/GameComponents.h"
#include "game/battle/BattleSession.h"

namespace {

void PlayBattle(benchmark::State& state, const std::string& stage, const std::string& bot) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::string result;
    for (auto _ : state) {
        Engine::Application app(Engine::RunMode::Headless);
        Engine::EngineOptions options;
        options.graphics = false;
        Engine::EngineRuntime::Install(app, options);
        Project::RegisterGameComponents();
        Project::BattleSession::Options battle;
        battle.stageId = stage;
        battle.seed = 1;
        battle.autoWaves = bot.empty();
        battle.autoplay = bot;
        std::string error;
        if (!Project::BattleSession::Start(app, battle, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        app.Run(200000);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += Engine::Time::time;
        result = Project::BattleSession::Report().value("result", "?") + std::string(" after ") +
                 std::to_string(Project::BattleSession::Report().value("wavesCleared", 0)) + " waves";
    }
    state.counters["wall_s"] = wallSeconds / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
    state.SetLabel(result);
}

BENCHMARK_CAPTURE(PlayBattle, S1_waves_by_themselves, std::string("stage-01"), std::string(""))
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(PlayBattle, S1_strong_bot, std::string("stage-01"), std::string("strong"))
    ->Unit(benchmark::kSecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(PlayBattle, S18_30_waves_strong_bot, std::string("stage-18"), std::string("strong"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(PlayBattle, S21_30_waves_strong_bot, std::string("stage-21"), std::string("strong"))
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
