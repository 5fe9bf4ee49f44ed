#include "game/battle/BattleComponents.h"

#include "game/battle/GameView.h"
#include "game/battle/LoadingScreenView.h"
#include "game/battle/SkillViews.h"
#include "game/battle/TowerCommands.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyProjectileView.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/TowerComponents.h"

namespace Project {

void RegisterBattleComponents() {
    GameView::Register();
    LoadingScreenView::Register();
    EnemyView::Register();
    EffectView::Register();
    EnemyProjectileView::Register();
    RegisterTowerComponents();
    RegisterSkillViews();
    TowerCommands::Register();
}

}  // namespace Project
