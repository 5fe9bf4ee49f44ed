/*
 * Moves a cart along a reversed route in fixed steps until an enemy comes within reach. SetData
 * must supply the path first, since without one FixedUpdate does nothing. Each step looks for
 * enemies before moving, and the first active one found takes the direct hit, after which a blast
 * is left behind and the cart disposes itself.
 */
#include "game/battle/MinionView.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/battle/SkillDamageDealer.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/AreaHitterView.h"

namespace Project {

namespace {
constexpr float ramReach = 0.7f;
}

void MinionView::Register() {
    Engine::ComponentRegistry::Register<MinionView>("MinionView", &MinionView::Bind);
}

void MinionView::Bind(MinionView& view, Engine::FieldReader& fields) {
    fields.Read("hitDamage", view.hitDamage);
    fields.Read("explosiveDamage", view.explosiveDamage);
    fields.Read("speed", view.speed);
}

MinionView& MinionView::Create(Engine::GameObject* parent) {
    Engine::GameObject& object = Engine::Templates::Instantiate(prefabPath, parent);
    auto* view = object.GetComponent<MinionView>();
    if (!view) {
        // The instance already exists in the scene, so it is removed before throwing rather than
        // left there without an owner.
        Engine::GameObject::DestroyImmediate(&object);
        throw Engine::Error(std::string("Prefab ") + prefabPath + " has no MinionView on its root");
    }
    return *view;
}

void MinionView::SetData(std::vector<glm::ivec2> route) {
    path.clear();
    for (auto it = route.rbegin(); it != route.rend(); ++it) {
        path.push_back(VectorExtensions::ToVector3InYPlaneScaled(*it));
    }
    // The cart stands on point 0, so it heads for point 1. With a single point it targets that
    // same point, arrives on its first step and then waits.
    next = path.size() > 1 ? 1 : 0;
    if (!path.empty()) {
        transform().SetPosition(path.front());
        VectorExtensions::LookAtObjectInYPlane(transform(), path[next]);
    }
}

void MinionView::FixedUpdate() {
    if (disposed() || rammed || path.empty()) {
        return;
    }
    const glm::vec3 position = transform().position();
    // The sphere is centred half a unit above the cart's position, and its mask limits the search
    // to the enemy layer.
    Engine::Physics::OverlapSphere(position + glm::vec3(0.0f, 0.5f, 0.0f), ramReach, overlaps,
                                   Engine::LayerMask::Bit(Engine::Layers::Enemy));
    for (Engine::Collider* collider : overlaps) {
        auto* enemy = collider->gameObject().GetComponent<EnemyView>();
        if (!enemy || !enemy->IsActive()) {
            continue;
        }
        // Set before the damage goes out, so the cart cannot ram again even if the hit sets off
        // further calls.
        rammed = true;
        enemy->TakePhysicalDamage(hitDamage, AttackKind::Normal, position, nullptr,
                                  Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), false, false);
        // The blast hangs under the cart's parent, not the cart, because the cart is disposed a
        // few lines below.
        Engine::Transform* parent = transform().parent();
        if (AreaHitterView* blast = AreaHitterView::Create(parent ? &parent->gameObject() : nullptr)) {
            blast->collateral = true;
            blast->SetDamageDealer(std::make_shared<SkillDamageDealer>(explosiveDamage, position));
            blast->SetData("Splash", position, 2.0f, 10);
        }
        Dispose();
        return;
    }
    // At the entry it waits there for the enemies to come.
    if (next >= path.size()) {
        return;
    }
    const glm::vec3 offset = path[next] - position;
    const float step = speed * Engine::Time::fixedDeltaTime;
    // Snapping to a point within one step prevents overshooting, and keeps a zero offset away from
    // normalize. At speed 3 and a 0.02 s step, that means 0.06 units or less; the unused part of
    // the step is not carried over.
    if (glm::length(offset) <= step) {
        transform().SetPosition(path[next]);
        if (++next < path.size()) {
            VectorExtensions::LookAtObjectInYPlane(transform(), path[next]);
        }
    } else {
        transform().SetPosition(position + glm::normalize(offset) * step);
    }
}

}  // namespace Project
