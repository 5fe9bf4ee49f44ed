#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Cannons fire red bullets; the range branch lobs shells, the second fire level sweeps flames.
class TowerView_Cannon : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
    Engine::Color GetKetchupColor() const override { return Engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }
};

}  // namespace Project
