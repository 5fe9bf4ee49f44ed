#include "game/enemies/EnemyStatusView.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/WorldAnchor.h"
#include "game/enemies/EnemyView.h"
#include "game/framework/SimpleSubject.h"
#include "game/pool/ReusablePool.h"

namespace Project {

void EnemyStatusView::Register() {
    Engine::ComponentRegistry::Register<EnemyStatusView>("EnemyStatusView", &EnemyStatusView::Bind);
}

void EnemyStatusView::Bind(EnemyStatusView& view, Engine::FieldReader& fields) {
    fields.Read("lifeGauge", view.lifeGauge);
    fields.Read("anchor", view.anchor);
}

EnemyStatusView& EnemyStatusView::Create(Engine::GameObject* parent) {
    return ReusablePool::Pop<EnemyStatusView>(prefabPath, parent);
}

void EnemyStatusView::SetEnemy(EnemyView& target) {
    enemy = PooledRef<EnemyView>(target);
    if (anchor) {
        anchor->Follow(target.transform(), {0.0f, height, 0.0f});
    }
    if (enemyGone) {
        enemyGone->Dispose();
    }
    enemyGone = target.OnDispose().Subscribe([this] { Dispose(); });
    Refresh();
}

void EnemyStatusView::FixedUpdate() {
    Refresh();
}

// Shown only while the enemy is hurt and alive; an enemy with no maximum life shows nothing.
void EnemyStatusView::Refresh() {
    if (!lifeGauge) {
        return;
    }
    const EnemyView* live = enemy.Get();
    const float maximum = live ? live->GetMaxHealth() : 0.0f;
    const float fill = maximum > 0.0f ? live->Status().life / maximum : 0.0f;
    const bool shown = fill > 0.0f && fill < 1.0f;
    if (lifeGauge->gameObject().activeSelf() != shown) {
        lifeGauge->gameObject().SetActive(shown);
    }
    lifeGauge->fillAmount = fill;
}

void EnemyStatusView::Dispose() {
    if (enemyGone) {
        enemyGone->Dispose();
        enemyGone.reset();
    }
    enemy = {};
    if (anchor) {
        anchor->target = {};
    }
    ReusableView::Dispose();
}

}  // namespace Project
