#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Bombers throw tomato bombs onto a random route tile in reach.
class TowerView_Bomber : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
};

}  // namespace Project
