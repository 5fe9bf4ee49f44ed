/*
 * Samples each unit's running wave count into one map and adds that map to a second one when the
 * battle leaves the wave state.
 */
#include "game/screens/battle/DamageLedger.h"

#include "engine/reactive/Observable.h"
#include "game/battle/GameView.h"
#include "game/towers/TowerView.h"

namespace Project {

DamageLedger::DamageLedger(GameView& gameView) : battle(gameView) {
    ticks = Engine::Observable::Interval(0.0f, true).Subscribe([this] { Sample(); });
    states = battle.State.Subscribe([this](GameState state) {
        if (state != GameState::Wave) {
            Bank();
        }
    });
}

void DamageLedger::Sample() {
    if (battle.disposed() || battle.State.Value() != GameState::Wave) {
        return;
    }
    for (TowerView* unit : battle.Towers().ListTowers()) {
        if (unit) {
            // Overwrites rather than adds, since the unit's count is already a running total:
            // readings of 10 and then 25 leave 25.
            wave[&unit->towerData()] = unit->DealtDamageInWave();
        }
    }
}

void DamageLedger::Bank() {
    for (const auto& [unit, damage] : wave) {
        banked[unit] += damage;
    }
    // Without this, InAll would count the banked wave twice.
    wave.clear();
}

float DamageLedger::InWave(const DeployableData& unit) const {
    auto found = wave.find(&unit);
    return found == wave.end() ? 0.0f : found->second;
}

float DamageLedger::InAll(const DeployableData& unit) const {
    // A unit with 40 banked and 15 so far this wave gives 55; one never recorded gives 0.
    auto found = banked.find(&unit);
    return (found == banked.end() ? 0.0f : found->second) + InWave(unit);
}

}  // namespace Project
