#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Magicians sweep a spell that may knock survivors back along their path.
class TowerView_Magician : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
    void OnDealDamage(EnemyView& enemy) override;
};

}  // namespace Project
