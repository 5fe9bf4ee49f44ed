#pragma once

#include "engine/scene/Ref.h"
#include "game/towers/ProjectileViewLinear.h"

namespace Engine {
class Transform;
}

namespace Project {

// A thrown knife: spins as it flies, and one that strikes an enemy head-on stays stuck in it.
class ProjectileView_Knife : public ProjectileViewLinear {
public:
    // What a knife leaves in the enemy it strikes.
    static constexpr const char* stuckKnife = "Prefabs/Game/Ammo/StuckKnife";
    static void Register();
    static void Bind(ProjectileView_Knife& view, Engine::FieldReader& fields);

    Engine::Ref<Engine::Transform> model;
    float RotateSpeed = 5.0f;

    void Update() override;

protected:
    void OnHit(EnemyView& enemy, Engine::Collider& collider) override;
};

}  // namespace Project
