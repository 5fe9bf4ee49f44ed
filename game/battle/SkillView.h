#pragma once

#include <glm/glm.hpp>
#include <string>

#include "game/data/GameState.h"
#include "game/data/SkillKind.h"
#include "game/framework/AbstractView.h"

namespace Engine {
class GameObject;
}

namespace Project {

// A skill object on the board; made fresh for each use, it follows the battle's states itself.
class SkillView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Skill/SkillView_";

    // Throws Engine::Error when the template holds no skill view of that kind.
    static SkillView& Create(SkillKind kind, Engine::GameObject* parent);

    virtual void SetStrength(float impact) = 0;
    virtual void SetAddress(glm::ivec2 address) = 0;
    virtual void OnGameStageChange(GameState state) = 0;
};

}  // namespace Project
