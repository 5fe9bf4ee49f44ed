#pragma once

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/framework/AbstractView.h"

namespace Project {

// The goal standing on an end; it jolts when an enemy gets through.
class GoalView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* typeName = "GoalView";
    static constexpr const char* templatePath = "Prefabs/Game/Stage/Props/GoalView";

    Engine::Ref<Engine::Transform> body;

    static GoalView& Create(Engine::GameObject* parent);
    void OnEnemyGoal();

    static void Bind(GoalView& self, Engine::FieldReader& fields);
};

}  // namespace Project
