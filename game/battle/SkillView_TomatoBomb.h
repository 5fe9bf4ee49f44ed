#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "game/battle/SkillView.h"

namespace Engine {
class Collider;
class FieldReader;
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Project {

class EnemyView;

// A tomato on a route tile: it ripens over five seconds of wave time and bursts on the first enemy
// that touches it (or, rotten, at fifteen seconds). It goes off once, however many enemies touch it
// in the same step.
class SkillView_TomatoBomb : public SkillView {
public:
    static constexpr float matureTime = 5.0f;
    static constexpr float freshnessTime = 10.0f;
    static constexpr float lifetime = 15.0f;

    static void Register();
    static void Bind(SkillView_TomatoBomb& view, Engine::FieldReader& fields);

    void SetStrength(float impact) override;
    void SetAddress(glm::ivec2 address) override;
    void OnGameStageChange(GameState state) override;
    // Thrown by bombers: a floating bomb is also set off by milkshakes.
    void SetFloating(bool value);
    bool Floating() const { return floating; }
    float Age() const { return age; }
    float Strength() const { return strength; }
    // What a touch deals now, and the blast around it.
    float HitDamage() const;

    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::Transform> innerBody;
    Engine::Color greenColor{0.3f, 0.7f, 0.2f, 1.0f};
    Engine::Color redColor{0.9f, 0.1f, 0.1f, 1.0f};
    Engine::Color rottenColor{0.35f, 0.25f, 0.15f, 1.0f};

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    EnemyView* Touching();
    void Burst(EnemyView* enemy);

    Engine::Ref<Engine::MeshRenderer> bodyRenderer;
    std::vector<Engine::Collider*> overlaps;
    GameState gameState = GameState::Interval;
    glm::vec3 boxCentre{0.0f, 0.1f, 0.0f};
    glm::vec3 boxSize{1.0f, 0.2f, 1.0f};
    bool floating = false;
    bool burst = false;
    float age = 0.0f;
    float maturity = 0.0f;
    float strength = 100.0f;
    float swell = 0.0f;
    float floatingPosition = 0.0f;
};

}  // namespace Project
