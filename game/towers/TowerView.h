#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/physics/RayBundle.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Ref.h"
#include "game/data/DebuffKind.h"
#include "game/data/IMapDebuff.h"
#include "game/data/TowerAttributeData.h"
#include "game/data/TowerBasicKind.h"
#include "game/data/TowerMaster.h"
#include "game/enemies/DebuffData.h"
#include "game/enemies/IDamageDealer.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusableView.h"
#include "game/towers/IDeployableView.h"
#include "game/towers/IHitDealer.h"

namespace Engine {
class Animator;
class FieldReader;
class Transform;
}  // namespace Engine

namespace Project {

class EffectView;
class EnemyView;
class EnemyMaster;
class HitterView;
class ProjectileView;
class RangeCircleView;

// The common behaviour of every deployed unit that fights: waits out its attack rate, searches with
// twelve rays, picks by its priority, lets its family attack, and turns every hit of its hitters and
// projectiles into damage with criticals, ailments and blasts. Everything that decides the battle runs
// in the fixed step.
class TowerView : public ReusableView,
                  public IDeployableView,
                  public IDamageDealer,
                  public IHitDealer,
                  public IMapDebuff {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Tower/TowerView_";
    static constexpr int rayCount = 12;

    static void Bind(TowerView& view, Engine::FieldReader& fields);
    // Any deployable of this kind from the pool, set up from its master record. Throws Engine::Error
    // "Can't find master data: " + kind for a kind without a record.
    static IDeployableView& Create(TowerKind towerKind, Engine::GameObject* parent);

    // IDeployableView
    const ITowerMaster& master() const override { return *masterRecord; }
    DeployableData& towerData() const override { return *data; }
    ReusableView& View() override { return *this; }
    void SetMaster(const ITowerMaster& record, Engine::GameObject* parent) override;
    void SetData(std::shared_ptr<DeployableData> towerData, ITowerHost& battle, glm::ivec2 address,
                 glm::vec3 position) override;
    void OnGameStateChange(GameState state) override;
    void OnSelectionChange(int instanceID) override;
    void IntervalAction() override {}
    int GetValue() const override;
    int EarnMoney() override { return 0; }
    bool CheckUpgradable(int money) const override;
    glm::ivec2 Address() const override { return address; }

    // IDamageDealer (the enemy's view of the unit)
    TowerSpeciality Speciality() const override;
    void AddDealtDamage(float damage) override { dealDamageInWave += damage; }
    // IHitDealer: the damage rule.
    void DealDamage(EnemyView& enemy, glm::vec3 from, int order, bool collateral) override;
    // IMapDebuff
    void OnBuff(const StatusEffectData& effect) override;
    void OnDebuff(const StatusEffectData& effect) override;

    const TowerMaster& towerMaster() const { return *towerRecord; }
    TowerBasicKind Family() const { return family; }
    const TowerAttributeData& Attributes() const { return attributes; }
    void Upgrade(int perkID);
    // An ailment an enemy put on the unit; only a stun acts (no attacks while it lasts).
    void SetDebuff(const DebuffData& debuff);
    bool IsStunned() const;
    // Only for units that aim at a chosen tile; false (and nothing changes) for the others.
    bool SetFixedTarget(glm::ivec2 target);
    bool NeedsFixedTarget() const;
    bool CheckCanAttackEnemy(const EnemyMaster& enemy) const;
    float DealtDamageInWave() const { return dealDamageInWave; }
    EnemyView* LastEnemy() const;
    // The model's animators; the family's clips play on them.
    const std::vector<Engine::Ref<Engine::Animator>>& Animators() const { return animators; }
    bool LastSearchFound() const { return lastSearchFound; }

    // Dancer buff: handed to every unit by the unit manager.
    void SetBuff(int index, const std::string& towerName);
    bool IsHaveDancerBuff() const { return buffIndex > 0; }
    int BuffIndex() const { return buffIndex; }
    const std::string& BuffTowerName() const { return buffTowerName; }
    float GetMultiplier() const;
    float GetTier() const;
    void CheckDancerBuffValue();
    float BuffDamage() const { return buffDamage; }
    float BuffAttackSpeed() const { return buffAttackSpeed; }
    // The buff a kind gives: 1 hybrid, 2 damage, 3 speed, 0 none.
    static int BuffIndexOf(TowerKind kind);

    Engine::ReactiveProperty<float> CriticalRate{0.0f};

    // Template parts.
    std::string collateralEffectKind;
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Transform> bulletPoint;
    std::vector<Engine::Ref<Engine::GameObject>> AuraObject;
    Engine::Ref<RangeCircleView> rangeCircleView;
    // Where a unit that aims at a tile aims; made for those units only.
    Engine::Ref<Engine::GameObject> fixedTargetView;

    void FixedUpdate() override;
    void Update() override;
    void OnReuse() override;
    void Dispose() override;

protected:
    // The family's attack; `enemy` is null for units that do not search.
    virtual void Attack(EnemyView* enemy) = 0;
    virtual void DisableBuffWhileAttack() {}
    virtual Engine::Color GetKetchupColor() const { return Engine::Color(0.0f, 0.0f, 0.0f, 1.0f); }
    virtual void GetReady() {}
    virtual void GetIdle() {}
    virtual void OnWaveEnd() {}
    virtual void OnDealDamage(EnemyView&) {}
    // Before the common step, every fixed step of a wave.
    virtual void WaveStep(float) {}

    // Every animator of the model gets `trigger`.
    void Animate(std::string_view trigger);
    void SetAnimatorFloat(std::string_view name, float value);
    void PlayAnimation(std::string_view state);
    // Runs `call` after `seconds` of game time, unless the unit goes first.
    void After(float seconds, std::function<void()> call);
    // As above, at `target` only if it is still the same live enemy then. The handle rides beside
    // the call, so a call that holds just the unit stays clear of the heap.
    void After(float seconds, EnemyView& target, std::function<void(EnemyView&)> call);
    void FaceTowards(glm::vec3 point);
    // The container lunges forward and `blow` lands when it arrives; durations divided by `pace`.
    void Lunge(float pace, std::function<void()> blow);
    void Lunge(float pace, EnemyView& target, std::function<void(EnemyView&)> blow);
    glm::vec3 ShotOrigin() const;
    // A pooled shot of `key` with this unit as its dealer; null when the template holds none.
    ProjectileView* Shoot(const std::string& key, glm::vec3 from, glm::vec3 to, float distance,
                          int penetration, bool bouncing);
    // A fan sweep with this unit as its dealer, at `at` facing like `facing`.
    HitterView* Sweep(float reach, float seconds, int maxHits, const std::string& sound,
                      const Engine::Transform& at);
    Engine::GameObject& Board() const;
    ITowerHost* Battle() const { return gameView; }
    GameState State() const { return gameState; }
    void MarkAttack() { sinceAttack = 0.0f; }

    bool performing = false;

private:
    struct Pending {
        float seconds;
        std::function<void()> call;
        PooledRef<EnemyView> target;
        std::function<void(EnemyView&)> atTarget;
    };

    void FindEnemy();
    // Starts the container's lunge; the seconds until it arrives.
    float StartLunge(float pace);
    EnemyView* SelectEnemy() const;
    void StartAttack(EnemyView* enemy);
    void TickAilments(float seconds);
    void EndStunEffect();
    void ApplyAilments(EnemyView& enemy);
    void RunPending(float seconds);
    void UpdateCircle();
    void CheckBuff();

    const ITowerMaster* masterRecord = nullptr;
    const TowerMaster* towerRecord = nullptr;
    std::shared_ptr<DeployableData> data;
    ITowerHost* gameView = nullptr;
    TowerBasicKind family = TowerBasicKind::Warrior;
    glm::ivec2 address{0};
    TowerAttributeData attributes;
    std::vector<int> obtainedPerks;
    std::vector<EnemyView*> foundEnemies;
    // What the twelve rays of a search can hit, gathered once for all of them.
    Engine::RayBundle searchRays;
    std::vector<Engine::Ref<Engine::Animator>> animators;
    PooledRef<EnemyView> lastEnemy;
    std::map<DebuffKind, DebuffData> debuffs;
    // The stars over a stunned unit; they go with the stun, the sale or the battle.
    PooledRef<EffectView> stunEffect;
    std::vector<Pending> pending;
    std::vector<Pending> due;
    float sinceAttack = 0.0f;
    float dealDamageInWave = 0.0f;
    float lungeTime = -1.0f;
    float lungePace = 1.0f;
    GameState gameState = GameState::Interval;
    bool selected = false;
    bool anySelected = false;
    bool lastSearchFound = false;
    int buffIndex = 0;
    std::string buffTowerName;
    float buffAttackSpeed = 0.0f;
    float buffDamage = 0.0f;
};

}  // namespace Project
