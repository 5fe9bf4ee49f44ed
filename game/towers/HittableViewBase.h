#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/pool/PooledRef.h"
#include "game/pool/ReusableView.h"
#include "game/towers/IHitDealer.h"

namespace Engine {
class Collider;
class FieldReader;
}  // namespace Engine

namespace Project {

class EnemyView;

// Base of every object that carries hits: counts them against its limit and reports each to its
// dealer. A dealer that is a pooled unit is held by handle, so a shot of a unit sold meanwhile
// deals nothing.
class HittableViewBase : public ReusableView {
public:
    static void Bind(HittableViewBase& view, Engine::FieldReader& fields);

    void Reset(int maxHits);
    void SetDamageDealer(IHitDealer& dealer, ReusableView& owner);
    template <class T>
    void SetDamageDealer(T& unit) {
        SetDamageDealer(static_cast<IHitDealer&>(unit), static_cast<ReusableView&>(unit));
    }
    // A dealer the hitter keeps alive itself (skills).
    void SetDamageDealer(std::shared_ptr<IHitDealer> dealer);
    IHitDealer* Dealer() const;
    int HitCount() const { return hitCount; }

    bool collateral = false;
    float hitRadius = 0.5f;
    glm::vec3 hitOffsetRoot{0.0f};

    void OnReuse() override;

protected:
    // Reports a hit on `enemy` through `collider`; false when that hit reached the limit and disposed
    // the object.
    bool ReportHit(EnemyView& enemy, Engine::Collider& collider);
    virtual void OnHit(EnemyView&, Engine::Collider&) {}
    // The first live enemy within hitRadius of the hit point that this object has not hit yet.
    EnemyView* DetectCollision(Engine::Collider*& collider);
    bool AlreadyHit(const EnemyView& enemy) const;

    std::vector<Engine::Collider*> overlaps;
    std::vector<const EnemyView*> hitEnemies;
    int hitCount = 0;
    int maxCount = 0;

private:
    IHitDealer* dealer = nullptr;
    PooledRef<ReusableView> dealerView;
    std::shared_ptr<IHitDealer> ownDealer;
    bool pooledDealer = false;
};

}  // namespace Project
