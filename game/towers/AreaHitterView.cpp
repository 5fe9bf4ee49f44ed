/*
 * Runs a short-lived pooled sphere that strikes enemies around a fixed point. A caller takes one
 * with Create and then calls SetData, which places it, arms the hit limit and starts the matching
 * effect. From then on FixedUpdate searches the sphere again each step, so enemies that walk in
 * late are struck too.
 */
#include "game/towers/AreaHitterView.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/ReusablePool.h"
#include "game/towers/FragmentView.h"

namespace Project {

void AreaHitterView::Register() {
    Engine::ComponentRegistry::Register<AreaHitterView>("AreaHitterView", &AreaHitterView::Bind);
}

void AreaHitterView::Bind(AreaHitterView& view, Engine::FieldReader& fields) {
    HittableViewBase::Bind(view, fields);
}

AreaHitterView* AreaHitterView::Create(Engine::GameObject* parent) {
    static const std::string key = prefabPath;
    ReusableView& view = ReusablePool::Pop(key, parent);
    if (auto* hitter = dynamic_cast<AreaHitterView*>(&view)) {
        return hitter;
    }
    // A popped view of another type goes back through Dispose instead of staying handed out.
    view.Dispose();
    return nullptr;
}

void AreaHitterView::OnReuse() {
    HittableViewBase::OnReuse();
    lifetime = 0;
}

void AreaHitterView::SetData(const std::string& kind, glm::vec3 position, float radius, int maxHits) {
    transform().SetPosition(position);
    hitRadius = radius;
    lifetime = 0;
    Reset(maxHits);
    // The effect becomes a sibling under the same parent and ages by itself, so it can outlast
    // this object.
    if (Engine::Transform* parent = transform().parent()) {
        if (FragmentView* fragment = FragmentView::Create(kind, &parent->gameObject())) {
            fragment->transform().SetPosition(position);
            fragment->Play(radius);
        }
    }
}

void AreaHitterView::FixedUpdate() {
    if (!IsHandedOut()) {
        return;
    }
    Engine::Physics::OverlapSphere(transform().position() + hitOffsetRoot, hitRadius, overlaps,
                                   Engine::LayerMask::Bit(Engine::Layers::Enemy));
    for (Engine::Collider* collider : overlaps) {
        auto* enemy = collider->gameObject().GetComponent<EnemyView>();
        // ReportHit stands last because it acts: it may run only for a live enemy not yet struck.
        // Its false means this object is already disposed, so the loop must not go on.
        if (enemy && enemy->IsActive() && !AlreadyHit(*enemy) && !ReportHit(*enemy, *collider)) {
            return;
        }
    }
    if (++lifetime > durationSteps) {
        Dispose();
    }
}

}  // namespace Project
