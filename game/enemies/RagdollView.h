#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "game/data/EnemyKind.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class Transform;
}

namespace Project {

// The body a rag-doll enemy leaves when it dies: a pooled copy of its kind's model that hops away
// from the killing blow, tumbles for half a second and bursts. The enemy itself is back in the pool
// at its death, so the fall is looks only and never changes how a battle plays.
class RagdollView : public ReusableView {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Enemy/RagdollView_";
    static constexpr float seconds = 0.5f;

    static RagdollView& Create(EnemyKind kind, Engine::GameObject* parent);
    // Has `count` bodies of this kind wait in the pool, ready for Create.
    static void Prewarm(EnemyKind kind, size_t count);

    // Starts the fall from where the enemy stood, slumping a little to one side.
    void Fall(const Engine::Transform& pose, const std::string& burstSound);
    // The killing blow from `from` sends the body away from it (once per fall).
    void Blow(glm::vec3 from);

    bool IsFalling() const { return left > 0.0f; }
    glm::vec3 Velocity() const { return velocity; }

    void FixedUpdate() override;

private:
    static const std::string& KeyOf(EnemyKind kind);
    static Engine::GameObject& Build(EnemyKind kind, Engine::GameObject* parent);
    void Burst();

    Engine::Transform* model = nullptr;
    glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
    std::string despawnSound;
    glm::vec3 velocity{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float floor = 0.0f;
    float left = 0.0f;
    bool blown = false;
};

}  // namespace Project
