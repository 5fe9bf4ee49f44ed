#include "game/battle/BattleComponents.h"

#include "game/battle/GameView.h"
#include "game/battle/LoadingScreenView.h"
#include "game/enemies/CoinView.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyView.h"
#include "game/enemies/FriesProjectileView.h"

namespace Project {

void RegisterBattleComponents() {
    GameView::Register();
    LoadingScreenView::Register();
    EnemyView::Register();
    EffectView::Register();
    CoinView::Register();
    FriesProjectileView::Register();
}

}  // namespace Project
