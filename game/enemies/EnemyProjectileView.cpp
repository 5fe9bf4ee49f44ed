/*
 * Flies a pooled projectile in a straight line until it meets a unit or has gone its distance.
 * Create only takes it from the pool; SetTargetPosition must follow to give it a start, a facing
 * and a range. Subclasses decide in OnHit what a hit does.
 */
#include "game/enemies/EnemyProjectileView.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/enemies/IEnemyAttackTarget.h"
#include "game/pool/PrefixedKeys.h"
#include "game/pool/ReusablePool.h"

namespace Project {

void EnemyProjectileView::Bind(EnemyProjectileView& view, Engine::FieldReader& fields) {
    fields.Read("speed", view.speed);
}

EnemyProjectileView& EnemyProjectileView::Create(const std::string& key, Engine::GameObject* parent) {
    static PrefixedKeys keys(prefabPrefix);
    return ReusablePool::Pop<EnemyProjectileView>(keys.Of(key), parent);
}

void EnemyProjectileView::SetTargetPosition(glm::vec3 start, glm::vec3 target, float distance) {
    startPosition = start;
    poweredDistance = distance * distance;
    transform().SetPosition(start);
    // With the target on the start there is no direction to face, so the previous rotation stays.
    if (glm::length(target - start) > 1e-5f) {
        transform().LookAt(target);
    }
}

void EnemyProjectileView::FixedUpdate() {
    if (!IsHandedOut()) {
        return;
    }
    const glm::vec3 position = transform().position() + transform().forward() * speed;
    transform().SetPosition(position);
    // Tested only at the end of each move. At the default speed of 0.5 the 0.4 spheres overlap
    // along the path; a speed above 0.8 would leave gaps between them.
    Engine::Physics::OverlapSphere(position, hitRadius, touching,
                                   Engine::LayerMask::Bit(Engine::Layers::Tower));
    for (Engine::Collider* collider : touching) {
        for (const auto& component : collider->gameObject().components()) {
            if (auto* unit = dynamic_cast<IEnemyAttackTarget*>(component.get())) {
                OnHit(*unit);
                Dispose();
                // Leaves at once, so one projectile hits one unit even when it touches several.
                return;
            }
        }
    }
    const glm::vec3 travelled = position - startPosition;
    // Checked after the hit test, so a unit reached on the last step is still hit. Squared lengths
    // are compared, which spares a square root.
    if (glm::dot(travelled, travelled) > poweredDistance) {
        Dispose();
    }
}

}  // namespace Project
