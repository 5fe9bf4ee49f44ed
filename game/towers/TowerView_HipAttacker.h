#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// The hip attacker lunges for show; it deals no damage.
class TowerView_HipAttacker : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
};

}  // namespace Project
