/*
 * Keeps the hit bookkeeping of pooled objects that strike enemies: the limit, the enemies already
 * struck and the dealer that is told of each hit. A use begins with Reset; subclasses then pass
 * the enemies they find to ReportHit. When that returns false the object has been given back, and
 * the caller must stop working with it.
 */
#include "game/towers/HittableViewBase.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EnemyView.h"

namespace Project {

void HittableViewBase::Bind(HittableViewBase& view, Engine::FieldReader& fields) {
    fields.Read("hitRadius", view.hitRadius);
    fields.Read("hitOffsetRoot", view.hitOffsetRoot);
}

void HittableViewBase::OnReuse() {
    collateral = false;
    dealer = nullptr;
    dealerView.Reset();
    ownDealer.reset();
    pooledDealer = false;
    hitEnemies.clear();
    hitCount = 0;
}

void HittableViewBase::Reset(int maxHits) {
    hitCount = 0;
    maxCount = maxHits;
    hitEnemies.clear();
}

void HittableViewBase::SetDamageDealer(IHitDealer& unit, ReusableView& owner) {
    dealer = &unit;
    dealerView = PooledRef<ReusableView>(owner);
    ownDealer.reset();
    pooledDealer = true;
}

void HittableViewBase::SetDamageDealer(std::shared_ptr<IHitDealer> own) {
    ownDealer = std::move(own);
    dealer = ownDealer.get();
    dealerView.Reset();
    pooledDealer = false;
}

IHitDealer* HittableViewBase::Dealer() const {
    // The raw pointer of a pooled dealer counts only while its handle holds. An own dealer needs
    // no such test, since ownDealer keeps it alive.
    if (pooledDealer && !dealerView) {
        return nullptr;
    }
    return dealer;
}

bool HittableViewBase::AlreadyHit(const EnemyView& enemy) const {
    return std::find(hitEnemies.begin(), hitEnemies.end(), &enemy) != hitEnemies.end();
}

EnemyView* HittableViewBase::DetectCollision(Engine::Collider*& collider) {
    Engine::Physics::OverlapSphere(transform().position() + hitOffsetRoot, hitRadius, overlaps,
                                   Engine::LayerMask::Bit(Engine::Layers::Enemy));
    for (Engine::Collider* candidate : overlaps) {
        auto* enemy = candidate->gameObject().GetComponent<EnemyView>();
        if (enemy && enemy->IsActive() && !AlreadyHit(*enemy)) {
            collider = candidate;
            return enemy;
        }
    }
    return nullptr;
}

bool HittableViewBase::ReportHit(EnemyView& enemy, Engine::Collider& collider) {
    const glm::vec3 point = collider.ClosestPointOnBounds(transform().position());
    // Listed before the dealer is asked, so the enemy counts as struck even if no dealer is left.
    hitEnemies.push_back(&enemy);
    if (IHitDealer* live = Dealer()) {
        live->DealDamage(enemy, point, hitCount, collateral);
    }
    // The dealer's reaction may have disposed this object; OnHit and the count must then not run.
    if (!IsHandedOut()) {
        return false;
    }
    OnHit(enemy, collider);
    ++hitCount;
    // A limit of 0 or less still allows one hit. With maxCount 3 the dealer sees orders 0, 1 and
    // 2, and the third hit disposes the object.
    if (hitCount >= std::max(maxCount, 1)) {
        Dispose();
        return false;
    }
    return true;
}

}  // namespace Project
