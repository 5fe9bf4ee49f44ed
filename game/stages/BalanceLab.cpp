/*
 * Starts a battle with huge life and money for trying out units against given waves. StartLab
 * loads the datasets first, then has CreateInfinityStage build a context by hand and pass it to
 * BattleStarter.
 */
#include "game/stages/BalanceLab.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "game/data/Master.h"
#include "game/progress/TowerUnlocker.h"
#include "game/stages/BattleStarter.h"
#include "game/stages/GameContext.h"
#include "game/stages/Scaffold.h"

namespace Project {

std::shared_ptr<IBattle> BalanceLab::CreateInfinityStage(const WaveList& waves) {
    auto context = std::make_shared<GameContext>(false);
    context->life = 100000000;
    context->money = 1000000000;
    context->terrainTheme = TerrainTheme::Plain;
    context->terrainFile = "lab";
    context->waves = waves;
    context->availableTowers = TowerUnlocker::GetAllTierOneTowers();
    context->IsInfinityStage = true;
    context->IsStatisticTowerDamage = true;
    // Leaving the battle does nothing here, as the lab has no screen to return to.
    context->exitCallback = [] {};
    context->cameraZoomValue = {40, 30};
    // No loading screen is asked for, so the battle can be returned at once; without onFailed a
    // throwing factory reaches the caller.
    return BattleStarter::Start({context, false, {}});
}

std::shared_ptr<IBattle> BalanceLab::StartLab() {
    Engine::Application::targetFrameRate = 60;
    GameContext::LoadStageDataset();
    Master::LoadEnemyMasterDataset();
    // A second load would list every unit twice.
    if (!Master::TowerData()) {
        Master::LoadTowerMasterDataset();
    }
    auto battle = CreateInfinityStage(Scaffold::longWaves());
    // A factory may also return none without throwing, and the call below needs a battle.
    if (!battle) {
        throw Engine::Error("The battle factory gave no battle for the balance lab");
    }
    battle->ShowEnemyOptionFunction();
    return battle;
}

}  // namespace Project
