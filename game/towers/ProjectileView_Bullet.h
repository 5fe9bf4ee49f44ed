#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/towers/ProjectileViewLinear.h"

namespace Engine {
class MeshRenderer;
}

namespace Project {

// A straight bullet; a bouncing one turns towards the next enemy its ricochet rays find.
class ProjectileView_Bullet : public ProjectileViewLinear {
public:
    static void Register();
    static void Bind(ProjectileView_Bullet& view, Engine::FieldReader& fields);

    void SetColor(Engine::Color color);

    std::string startSound;
    std::string hitSound;
    Engine::Ref<Engine::MeshRenderer> body;

protected:
    void OnStart() override;
    void OnHit(EnemyView& enemy, Engine::Collider& collider) override;

private:
    void Ricochet();

    // Set once this bullet has a material of its own, which later colours then reuse.
    bool ownMaterial = false;
};

}  // namespace Project
