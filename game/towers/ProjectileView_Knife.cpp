/*
 * Spins a knife while it is out of the pool and, on a hit from in front, leaves a pooled copy in
 * the enemy. The copy takes its place and turn from the model, so it sticks as the knife was seen
 * to strike.
 */
#include "game/towers/ProjectileView_Knife.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/ReusablePool.h"

namespace Project {

void ProjectileView_Knife::Register() {
    Engine::ComponentRegistry::Register<ProjectileView_Knife>("ProjectileView_Knife",
                                                              &ProjectileView_Knife::Bind);
}

void ProjectileView_Knife::Bind(ProjectileView_Knife& view, Engine::FieldReader& fields) {
    ProjectileViewLinear::Bind(view, fields);
    fields.Read("model", view.model);
    fields.Read("RotateSpeed", view.RotateSpeed);
}

void ProjectileView_Knife::Update() {
    if (IsHandedOut() && model) {
        // The factor 60 makes RotateSpeed the turn per step at 60 updates a second: a speed of 5
        // comes to 300 per second at every frame rate.
        model->Rotate(glm::vec3(Engine::Time::deltaTime * RotateSpeed * 60.0f, 0.0f, 0.0f));
    }
}

void ProjectileView_Knife::OnHit(EnemyView& enemy, Engine::Collider&) {
    // A positive dot product with the flight direction means the enemy is still ahead; a knife
    // already level with it or past it leaves nothing.
    const glm::vec3 toEnemy = enemy.transform().position() - transform().position();
    static const std::string key(stuckKnife);
    // Knives go back to the pool when the enemy's next life begins; the file is looked for only
    // when none waits there.
    if (!model || glm::dot(transform().forward(), toEnemy) <= 0.0f ||
        (ReusablePool::IdleCount(key) == 0 && !Engine::Templates::Exists(key))) {
        return;
    }
    Engine::GameObject& copy = ReusablePool::Pop(key, nullptr).gameObject();
    copy.transform().SetPosition(model->position() + transform().forward() * hitRadius * 0.5f);
    copy.transform().SetRotation(model->rotation());
    // Gone when the enemy's next life begins.
    enemy.AttachObjectToEnemey(copy);
}

}  // namespace Project
