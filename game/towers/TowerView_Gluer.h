#pragma once

#include "game/towers/TowerView.h"

namespace Project {

// Gluers shoot glue in their own colour.
class TowerView_Gluer : public TowerView {
public:
    static void Register();
    static void Bind(TowerView_Gluer& view, Engine::FieldReader& fields);
    Engine::Color bulletColor{1.0f, 1.0f, 0.6f, 1.0f};

protected:
    void Attack(EnemyView* enemy) override;
    Engine::Color GetKetchupColor() const override { return bulletColor; }
};

}  // namespace Project
