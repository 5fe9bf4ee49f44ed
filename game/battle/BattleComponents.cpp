/*
 * Calls the Register function of each battle and enemy view in turn, leaving the tower and skill
 * types to RegisterTowerComponents and RegisterSkillViews. TowerCommands registers in the same
 * pass, so this one call covers both the component types and that class.
 */
#include "game/battle/BattleComponents.h"

#include "game/battle/GameView.h"
#include "game/battle/LoadingScreenView.h"
#include "game/battle/SkillViews.h"
#include "game/battle/TowerCommands.h"
#include "game/enemies/CoinView.h"
#include "game/enemies/DamageTextView.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyStatusView.h"
#include "game/enemies/EnemyView.h"
#include "game/enemies/FriesProjectileView.h"
#include "game/pool/ReusableView.h"
#include "game/towers/TowerComponents.h"

namespace Project {

void RegisterBattleComponents() {
    GameView::Register();
    LoadingScreenView::Register();
    EnemyView::Register();
    EffectView::Register();
    ReusableView::Register();
    EnemyStatusView::Register();
    DamageTextView::Register();
    RegisterTowerComponents();
    RegisterSkillViews();
    TowerCommands::Register();
    CoinView::Register();
    FriesProjectileView::Register();
}

}  // namespace Project
