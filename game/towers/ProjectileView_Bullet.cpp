/*
 * Adds sounds, a colour of its own and bouncing to the straight shot. The base launches it through
 * OnStart and calls OnHit after each reported hit that left it in use. A bouncing bullet then
 * searches for another enemy and turns towards it, and the next Fly simply follows the new facing.
 */
#include "game/towers/ProjectileView_Bullet.h"

#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EnemyView.h"

namespace Project {

namespace {
constexpr float ricochetReach = 5.0f;
}

void ProjectileView_Bullet::Register() {
    Engine::ComponentRegistry::Register<ProjectileView_Bullet>("ProjectileView_Bullet",
                                                               &ProjectileView_Bullet::Bind);
}

void ProjectileView_Bullet::Bind(ProjectileView_Bullet& view, Engine::FieldReader& fields) {
    ProjectileViewLinear::Bind(view, fields);
    fields.Read("startSound", view.startSound);
    fields.Read("hitSound", view.hitSound);
    fields.Read("body", view.body);
}

void ProjectileView_Bullet::SetColor(Engine::Color color) {
    // Bullets of one template share their material until one needs a colour of its own.
    if (!body || !body->material || body->material->color == color) {
        return;
    }
    // The copy is made once per bullet; later colours are written into it, while the other bullets
    // keep the shared material.
    if (!ownMaterial) {
        body->material = std::make_shared<Engine::Material>(*body->material);
        ownMaterial = true;
    }
    body->material->color = color;
}

void ProjectileView_Bullet::OnStart() {
    if (!startSound.empty()) {
        Engine::SoundManager::Instance().PlayLocalSound(startSound);
    }
}

void ProjectileView_Bullet::OnHit(EnemyView&, Engine::Collider&) {
    if (bouncingBullet) {
        // ReportHit has already listed the struck enemy, which is why the search can pass it over.
        Ricochet();
    }
    if (!hitSound.empty()) {
        Engine::SoundManager::Instance().PlayLocalSound(hitSound);
    }
}

void ProjectileView_Bullet::Ricochet() {
    const glm::vec3 forward = transform().forward();
    for (int step = 0; step < 12; ++step) {
        // Steps 0 to 11 give -90 to 75 degrees, 15 apart; step 6 is 0 degrees and makes side (1,
        // 0, 0).
        const float angle = glm::radians(-90.0f + 15.0f * static_cast<float>(step));
        const glm::vec3 side(std::cos(angle), 0.0f, std::sin(angle));
        // The ray covers all layers, so it may return something that is no enemy; the loop then
        // tries the next angle.
        const auto hit = Engine::Physics::Raycast(transform().position() + forward + side, forward + side,
                                                  ricochetReach, Engine::Physics::AllLayers);
        if (!hit) {
            continue;
        }
        auto* enemy = hit->gameObject().GetComponent<EnemyView>();
        // The enemy just hit stays behind: only another one draws the bullet on.
        if (enemy && enemy->IsActive() && !AlreadyHit(*enemy)) {
            const glm::vec3 at = enemy->transform().position();
            // Aiming at the bullet's own height keeps the flight level. The first fitting enemy in
            // angle order wins, not the nearest, and without one the bullet keeps its course.
            VectorExtensions::LookAtObjectInYPlane(transform(),
                                                   glm::vec3(at.x, transform().position().y, at.z));
            return;
        }
    }
}

}  // namespace Project
