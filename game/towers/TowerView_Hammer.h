#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Hammerers lunge and smash a long-lived fan that hits up to their penetration.
class TowerView_Hammer : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
};

}  // namespace Project
