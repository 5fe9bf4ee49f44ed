#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Snipers fire far-reaching bullets that pierce and, on some levels, ricochet.
class TowerView_Sniper : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
    Engine::Color GetKetchupColor() const override { return Engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }
};

}  // namespace Project
