/*
 * Gathers the figures of a battle into one JSON object by reading the view's values, its enemy
 * manager and its towers, without changing them. Of works on a battle at any moment, finished or
 * not, and Current applies it to the one the game view holds as its instance.
 */
#include "game/battle/BattleReport.h"

#include "engine/core/Time.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"
#include "game/towers/IDeployableView.h"

namespace Project {

namespace {
// Any state but a win or a loss counts as unfinished; the exact state is reported beside it under
// "state".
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
    // Filled before the next key is added: the report keeps its members in a vector, and growing
    // it would leave this reference dangling. The same holds for the two lists below.
    auto& kills = report["kills"] = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : battle.EnemyRecords()) {
        kills[EnumToString(kind)] = count;
    }
    auto& arrivals = report["arrivedByKind"] = nlohmann::ordered_json::object();
    for (const auto& [kind, count] : battle.Enemies().ArrivedByKind()) {
        arrivals[EnumToString(kind)] = count;
    }
    report["frames"] = Engine::Time::frameCount;
    auto& foundations = report["foundations"] = nlohmann::ordered_json::array();
    for (const auto& foundation : battle.Towers().Foundations()) {
        const IDeployableView* unit = battle.Towers().UnitAt(foundation.address);
        // An empty foundation is still listed, with null for its unit.
        foundations.push_back({{"address", {foundation.address.x, foundation.address.y}},
                               {"unit", unit ? nlohmann::ordered_json(EnumToString(unit->master().kind))
                                             : nlohmann::ordered_json(nullptr)}});
    }
    return report;
}

nlohmann::ordered_json BattleReport::Current() {
    GameView* battle = GameView::Instance();
    // A default-built JSON value is null, which is how a caller tells that there is no battle.
    return battle ? Of(*battle) : nlohmann::ordered_json();
}

}  // namespace Project
