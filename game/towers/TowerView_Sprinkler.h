#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Sprinklers spray everything around them at once.
class TowerView_Sprinkler : public TowerView {
public:
    static void Register();

protected:
    void Attack(EnemyView* enemy) override;
    Engine::Color GetKetchupColor() const override { return Engine::Color(1.0f, 0.0f, 0.0f, 1.0f); }
};

}  // namespace Project
