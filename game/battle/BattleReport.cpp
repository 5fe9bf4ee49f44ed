#include "game/battle/BattleReport.h"

#include "engine/core/Time.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"

namespace Project {

namespace {
const char* Result(GameState state) {
    switch (state) {
        case GameState::Win:
            return "win";
        case GameState::Lose:
            return "lose";
        default:
            return "unfinished";
    }
}
}  // namespace

nlohmann::ordered_json BattleReport::Of(const GameView& battle) {
    nlohmann::ordered_json report;
    const GameContext& context = battle.Context();
    report["stage"] = context.stageId.empty() ? context.title : context.stageId;
    report["difficulty"] = context.difficulty;
    report["result"] = Result(battle.State.Value());
    report["state"] = EnumToString(battle.State.Value());
    report["wavesCleared"] = battle.WaveIndex.Value();
    report["totalWaves"] = battle.TotalWaves();
    report["lives"] = battle.Life.Value();
    report["livesLost"] = battle.LivesTaken();
    report["arrived"] = battle.Arrivals();
    report["coins"] = battle.Money.Value();
    report["enemiesAlive"] = battle.Enemies().EnemyCount.Value();
    auto& kills = report["kills"] = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : battle.EnemyRecords()) {
        kills[EnumToString(kind)] = count;
    }
    auto& arrivals = report["arrivedByKind"] = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : battle.Enemies().ArrivedByKind()) {
        arrivals[EnumToString(kind)] = count;
    }
    report["frames"] = Engine::Time::frameCount;
    // Units are not built yet, so nothing stands on a foundation.
    auto& foundations = report["foundations"] = nlohmann::ordered_json::array();
    for (const auto& address : battle.Terrain().foundations) {
        foundations.push_back({{"address", {address.x, address.y}}, {"unit", nullptr}});
    }
    return report;
}

nlohmann::ordered_json BattleReport::Current() {
    GameView* battle = GameView::Instance();
    return battle ? Of(*battle) : nlohmann::ordered_json();
}

}  // namespace Project
