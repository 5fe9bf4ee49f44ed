#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class FieldReader;
class Gauge;
class GameObject;
class WorldAnchor;
}  // namespace Engine

namespace Orvane::Core {
class SimpleSubjectSubscription;
}

namespace Project {

class EnemyView;

// The life gauge floating over one enemy in the world interface. It lives as long as its enemy:
// the enemy's disposal sends it back to the pool.
class EnemyStatusView : public ReusableView {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Enemy/EnemyStatusView";
    // Where over the enemy's feet the gauge floats.
    static constexpr float height = 1.6f;

    static void Register();
    static void Bind(EnemyStatusView& view, Engine::FieldReader& fields);
    static EnemyStatusView& Create(Engine::GameObject* parent);

    Engine::Ref<Engine::Gauge> lifeGauge;
    Engine::Ref<Engine::WorldAnchor> anchor;

    void SetEnemy(EnemyView& enemy);
    void FixedUpdate() override;
    void Dispose() override;

private:
    void Refresh();

    PooledRef<EnemyView> enemy;
    std::shared_ptr<Orvane::Core::SimpleSubjectSubscription> enemyGone;
};

}  // namespace Project
