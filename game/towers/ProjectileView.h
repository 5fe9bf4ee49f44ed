#pragma once

#include <string>

#include "game/towers/HittableViewBase.h"

namespace Project {

// A shot: launched from a start towards a target, it tests its hit sphere every fixed step and hits
// each enemy at most once, up to its penetration.
class ProjectileView : public HittableViewBase {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Ammo/ProjectileView_";

    static void Bind(ProjectileView& view, Engine::FieldReader& fields);
    // The pooled shot of this key ("Bullet", "Knife", "Shell", "Toast_Large", ...) when it is a T.
    template <class T = ProjectileView>
    static T* Create(const std::string& key, Engine::GameObject* parent) {
        ReusableView& view = Pop(key, parent);
        if (auto* shot = dynamic_cast<T*>(&view)) {
            return shot;
        }
        view.Dispose();
        return nullptr;
    }

    void SetTargetPosition(glm::vec3 start, glm::vec3 target, float distance, int penetration, bool bouncing);

    void FixedUpdate() override;

protected:
    virtual void OnStart() {}
    // One fixed step of flight; false when the flight ended (and the shot went).
    virtual bool Fly() = 0;

    glm::vec3 startPosition{0.0f};
    glm::vec3 targetPosition{0.0f};
    float distance = 0.0f;
    float poweredDistance = 0.0f;
    bool bouncingBullet = false;

private:
    static ReusableView& Pop(const std::string& key, Engine::GameObject* parent);
};

}  // namespace Project
