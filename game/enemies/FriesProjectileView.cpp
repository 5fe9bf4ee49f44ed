/*
 * Adds a spinning part and a stun to the enemy projectile it derives from. Bind lets the base read
 * its own fields before the stick; Update turns the stick each frame, and OnHit gives the struck
 * unit its debuff.
 */
#include "game/enemies/FriesProjectileView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "game/enemies/IEnemyAttackTarget.h"

namespace Project {

void FriesProjectileView::Register() {
    Engine::ComponentRegistry::Register<FriesProjectileView>("FriesProjectileView",
                                                             &FriesProjectileView::Bind);
}

void FriesProjectileView::Bind(FriesProjectileView& view, Engine::FieldReader& fields) {
    EnemyProjectileView::Bind(view, fields);
    fields.Read("stick", view.stick);
}

void FriesProjectileView::Update() {
    // 75 * 60 is 4500 degrees a second, so a frame of 1/60 s turns it by 75.
    angle += degreesPerSecond * Engine::Time::deltaTime;
    if (stick) {
        stick->SetLocalEulerAngles(glm::vec3(0.0f, angle, 0.0f));
    }
}

void FriesProjectileView::OnHit(IEnemyAttackTarget& unit) {
    unit.SetDebuff({DebuffKind::Stun, stunSeconds, 1.0f});
    Engine::Log::Info("Stun!");
}

}  // namespace Project
