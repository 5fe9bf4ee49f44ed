#pragma once

#include "game/towers/ProjectileView.h"

namespace Project {

// A shot that flies straight along its facing at `speed` world units per fixed step of game time.
class ProjectileViewLinear : public ProjectileView {
public:
    static void Bind(ProjectileViewLinear& view, Engine::FieldReader& fields);

    float speed = 0.5f;

protected:
    bool Fly() override;
};

}  // namespace Project
