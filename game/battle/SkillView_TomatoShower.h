#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/SkillView.h"

namespace Engine {
class Collider;
class FieldReader;
class Transform;
}  // namespace Engine

namespace Project {

// Five seconds of tomato rain on one tile: each fixed step, every enemy in it is hurt with a
// chance of 0.3.
class SkillView_TomatoShower : public SkillView {
public:
    static constexpr float lifetime = 5.0f;
    static constexpr float chance = 0.3f;
    static constexpr float reach = 0.9f;
    static constexpr int maxDrops = 30;

    static void Register();
    static void Bind(SkillView_TomatoShower& view, Engine::FieldReader& fields);

    void SetStrength(float value) override { impact = value; }
    void SetAddress(glm::ivec2 address) override;
    void OnGameStageChange(GameState state) override;

    // The template of one drop.
    std::string dropPrefab;

    void FixedUpdate() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::Transform>> drops;
    std::vector<Engine::Collider*> overlaps;
    float age = 0.0f;
    float impact = 0.5f;
};

}  // namespace Project
