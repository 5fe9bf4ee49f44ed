#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Warriors lunge and sweep; the range branch throws knives instead.
class TowerView_Warrior : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
};

}  // namespace Project
