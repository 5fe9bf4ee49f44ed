#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Machine guns spray bullets at their chosen tile, enemy or not; unaimed they hold fire.
class TowerView_MachineGun : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
    Engine::Color GetKetchupColor() const override { return Engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }
};

}  // namespace Project
