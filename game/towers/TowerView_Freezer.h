#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Freezers sweep a cold fan that freezes what it hits.
class TowerView_Freezer : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
};

}  // namespace Project
