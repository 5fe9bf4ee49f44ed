#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class Collider;
class FieldReader;
class Transform;
}  // namespace Engine

namespace Project {

class IEnemyAttackTarget;

// What an attacking enemy throws: flies straight at `speed` world units per fixed step and goes
// back to the pool on its first unit or past its travel distance.
class EnemyProjectileView : public ReusableView {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Ammo/EnemyProjectileView_";
    static constexpr float hitRadius = 0.4f;

    static void Bind(EnemyProjectileView& view, Engine::FieldReader& fields);
    static EnemyProjectileView& Create(const std::string& key, Engine::GameObject* parent);

    // From `start`, facing `target`, for `distance` world units.
    void SetTargetPosition(glm::vec3 start, glm::vec3 target, float distance);

    float speed = 0.5f;

    void FixedUpdate() override;

protected:
    virtual void OnHit(IEnemyAttackTarget& unit) = 0;

private:
    glm::vec3 startPosition{0.0f};
    float poweredDistance = 0.0f;
    std::vector<Engine::Collider*> touching;
};

}  // namespace Project
