#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/scene/Ref.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class FieldReader;
class Gauge;
class GameObject;
class Text;
class Transform;
class WorldAnchor;
}  // namespace Engine

namespace Orvane::Core {
class SimpleSubjectSubscription;
}

namespace Project {

class DamageTextView;
class EnemyView;

// What floats over one enemy in the world interface: its life gauge, the icons of what ails it, and
// the damage numbers and "Miss!" texts of its hits. It lives as long as its enemy: the enemy's
// disposal sends it back to the pool, with its texts.
class EnemyStatusView : public ReusableView {
public:
    static constexpr const char* prefabPath = "Prefabs/Game/Enemy/EnemyStatusView";
    // Where over the enemy's feet the gauge floats.
    static constexpr float height = 1.6f;
    static constexpr const char* missText = "Miss!";

    static void Register();
    static void Bind(EnemyStatusView& view, Engine::FieldReader& fields);
    static EnemyStatusView& Create(Engine::GameObject* parent);

    Engine::Ref<Engine::Gauge> lifeGauge;
    Engine::Ref<Engine::WorldAnchor> anchor;
    Engine::Ref<Engine::GameObject> camoIcon, slowIcon, stunIcon, burningIcon, poisionIcon;
    Engine::Ref<Engine::Transform> damageTextRoot;
    Engine::Ref<Engine::Text> enemyName;

    void SetEnemy(EnemyView& enemy);
    // The world point the view floats over.
    glm::vec3 GetPosition() const;
    // Texts rising at once over one enemy; a new one beyond sends the oldest back.
    static constexpr size_t textsAtOnce = 8;
    // The texts still rising, the oldest first.
    const std::vector<PooledRef<DamageTextView>>& DamageTexts() const { return damageTexts; }

    void FixedUpdate() override;
    void Dispose() override;

private:
    // What the gauge and icons show; both are redone only when it changes.
    struct Shown {
        bool active = false;
        bool camo = false;
        unsigned ailments = 0;
        float life = 0.0f;
        float maximum = 0.0f;
        bool operator==(const Shown&) const = default;
    };
    Shown Read() const;
    void Refresh();
    void RefreshIcons();
    void ShowDamage(float damage, bool critical);
    void ShowMiss();
    DamageTextView* AddText(glm::vec3 localPosition);
    void ClearTexts();

    PooledRef<EnemyView> enemy;
    std::shared_ptr<Orvane::Core::SimpleSubjectSubscription> enemyGone;
    Engine::Disposable hitListener, missListener;
    std::vector<PooledRef<DamageTextView>> damageTexts;
    glm::vec3 oldSpawnPos{0.0f};
    // Which icons show, in the order they line up; packed again only when that changes.
    std::array<bool, 5> shownIcons{};
    Shown shown;
};

}  // namespace Project
