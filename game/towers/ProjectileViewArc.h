#pragma once

#include <vector>

#include "game/towers/ProjectileView.h"

namespace Project {

// A lobbed shot that follows its precomputed arc, one point per fixed step, hitting on the way.
class ProjectileViewArc : public ProjectileView {
public:
    static void Bind(ProjectileViewArc& view, Engine::FieldReader& fields);

    float speed = 1.0f;
    size_t Steps() const { return trajectory.size(); }

protected:
    void OnStart() override;
    bool Fly() override;
    void OnHit(EnemyView& enemy, Engine::Collider& collider) override;
    // Toasts look along their path; shells keep their turn.
    virtual bool FacesPath() const { return false; }

private:
    std::vector<glm::vec3> trajectory;
    size_t index = 0;
};

// The cannon's shell.
class ProjectileView_Shell : public ProjectileViewArc {
public:
    static void Register();
};

// The mortar's toast, twice as fast as a shell.
class ProjectileView_Toast : public ProjectileViewArc {
public:
    static void Register();
    ProjectileView_Toast() { speed = 2.0f; }

protected:
    bool FacesPath() const override { return true; }
};

}  // namespace Project
