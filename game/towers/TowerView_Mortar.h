#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Mortars lob toasts at the tile the player chose, whether or not an enemy stands there.
class TowerView_Mortar : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
};

}  // namespace Project
