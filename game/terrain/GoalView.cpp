#include "game/terrain/GoalView.h"

#include "engine/tween/Tween.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

void GoalView::Bind(GoalView& self, Engine::FieldReader& fields) {
    fields.Read("body", self.body);
}

GoalView& GoalView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<GoalView>(templatePath, parent);
}

void GoalView::OnEnemyGoal() {
    if (!body) {
        return;
    }
    // A jolt of the scale that always settles back, however often enemies arrive.
    Engine::Tween::KillTarget(*body, true);
    Engine::Tween::ShakeScale(*body, 0.4f, 0.25f, 12, 0, true);
}

}  // namespace Project
