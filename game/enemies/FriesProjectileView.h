#pragma once

#include "engine/scene/Ref.h"
#include "game/enemies/EnemyProjectileView.h"

namespace Engine {
class FieldReader;
class Transform;
}  // namespace Engine

namespace Project {

// Fries thrown at a unit: a hit stuns it for two seconds. The stick spins as it flies.
class FriesProjectileView : public EnemyProjectileView {
public:
    static constexpr float stunSeconds = 2.0f;
    static constexpr float degreesPerSecond = 75.0f * 60.0f;

    static void Register();
    static void Bind(FriesProjectileView& view, Engine::FieldReader& fields);

    Engine::Ref<Engine::Transform> stick;
    void Update() override;

protected:
    void OnHit(IEnemyAttackTarget& unit) override;

private:
    float angle = 0.0f;
};

}  // namespace Project
