#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Ref.h"
#include "game/data/AttackKind.h"
#include "game/data/EnemyKind.h"
#include "game/data/EnemyMapStats.h"
#include "game/data/EnemyMaster.h"
#include "game/data/IMapDebuff.h"
#include "game/enemies/EnemyAilments.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyStatus.h"
#include "game/enemies/EnemyTrail.h"
#include "game/enemies/HitShake.h"
#include "game/enemies/RebornData.h"
#include "game/pool/PooledRef.h"
#include "game/pool/ReusableView.h"

namespace Engine {
class DecalLayer;
class FieldReader;
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace Project {

class EffectView;
class RagdollView;
class IDamageDealer;
class IEnemyHost;

// One enemy on the board: set up from its kind's master record and its battle, it walks its route
// waypoint by waypoint and ends at the goal or by death. What decides the battle (walking, arrival,
// ailments) runs in the fixed step, so it plays the same at every frame rate and speed.
class EnemyView : public ReusableView, public IMapDebuff {
public:
    static constexpr const char* prefabPrefix = "Prefabs/Game/Enemy/EnemyView_";
    // The root every kind shares when it has no template of its own, and where its model comes from.
    static constexpr const char* sharedRoot = "Prefabs/Game/Enemy/EnemyView";
    static constexpr const char* modelPrefix = "Prefabs/Game/Enemy/Baked/";
    static constexpr const char* placeholderModel = "Prefabs/Game/Enemy/Models/Placeholder";
    static constexpr float throwDelaySeconds = 0.5f;
    static constexpr float throwDistance = 100.0f;

    static void Register();
    static void Bind(EnemyView& view, Engine::FieldReader& fields);
    static const std::string& PrefabPath(EnemyKind kind);
    // The model a kind wears on the shared root (the placeholder when it has none).
    static std::string ModelPath(EnemyKind kind);

    // A pooled enemy of this kind under `parent`, set up for `host`'s battle.
    static EnemyView& Create(EnemyKind kind, Engine::GameObject* parent, IEnemyHost& host);

    // Throws Engine::Error "Can't find master data: " + kind when the kind has no record.
    void SetKind(EnemyKind kind, IEnemyHost& host);
    // Starts the walk along `route` (at least two addresses).
    void SetCourseData(std::vector<glm::ivec2> route);

    bool IsCamo() const;
    bool IsDead() const { return isDead; }
    // Walking and not yet ended: the only state in which hits and ailments count.
    bool IsActive() const;
    float GetMaxHealth() const { return maxHealth; }
    float GetMaxSpeed() const { return maxSpeed; }
    float Bounty() const { return bounty; }
    // Half the depth of the enemy's collider: how far a hit lands in front of its centre.
    float Thickness() const { return thickness; }
    float ActualSpeed() const { return actualSpeed; }
    glm::vec3 TargetPosition() const;
    EnemyKind Kind() const { return enemyKind; }
    const EnemyMaster& master() const { return *masterRecord; }
    const EnemyStatus& Status() const { return status; }
    const EnemyAilments& Debuffs() const { return debuffs; }
    const EnemyTrail& Trail() const { return trail; }
    // The addresses still ahead, the current waypoint first.
    std::vector<glm::ivec2> RemainingRoute() const;
    bool IsOverHead() const { return isOverHead; }

    // Knock-back along the trail: `knockbackLevel` points back (at least one).
    void Warp(int knockbackLevel);
    // Stuck on for the rest of this life; at most `attachedAtOnce`, the oldest making way.
    static constexpr size_t attachedAtOnce = 8;
    void AttachObjectToEnemey(Engine::GameObject& object);
    void ClearAttachedObject();

    // A hit from a unit (or a skill, with no unit). True when it killed.
    bool TakePhysicalDamage(float damage, AttackKind attackKind, glm::vec3 from, IDamageDealer* tower,
                            Engine::Color ketchupColor, bool critical, bool neverMiss = false);
    bool TakeDamage(float damage, AttackKind attackKind, IDamageDealer* tower, glm::vec3 hitPosition,
                    bool motion, bool critical);
    // Damage of ailments: never shown, pays the bounty without the difficulty's factor.
    bool TakeDamage(float damage, AttackKind attackKind, IDamageDealer* tower, bool motion, bool critical);
    void SetDebuff(const DebuffData& debuff);

    void OnBuff(const StatusEffectData& data) override;
    void OnDebuff(const StatusEffectData& data) override;

    // Set by the spawner for each use; cleared on every hand-out.
    std::function<void(EnemyKind, int)> KilledCallback;
    std::function<void(int)> GoalCallback;
    std::function<void(const RebornData&)> RebornCallback;
    std::function<void()> OnDie;
    Engine::Subject<float, bool> OnTakeDamage;
    Engine::Subject<> OnMiss;

    // Template parts.
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::Transform> explosionRoot;
    std::string deathSound;
    std::string despawnSound;
    bool ragdollOnDeath = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnReuse() override;
    void Dispose() override;

private:
    void MeasureThickness();
    void FitToModel(Engine::Transform& model);
    void SetSpeed(float speed);
    void ResetStatus();
    void StartWalking();
    void TickAilments(float seconds);
    void ReachGoal();
    bool Killed(IDamageDealer* tower, int payout);
    void Die();
    void React(IDamageDealer* tower);
    void ApplyMapStats(const EnemyMapStats& stats);
    void SetVisible(bool visible);
    void ShowEffect(const std::string& key, glm::vec3 position);
    void Attack(Engine::Component& unit);
    void EndFreezeEffect();
    glm::ivec2 CurrentAddress() const;

    IEnemyHost* host = nullptr;
    std::shared_ptr<const EnemyMaster> masterRecord;
    EnemyKind enemyKind = EnemyKind::None;
    EnemyStatus status;
    EnemyAilments debuffs;
    EnemyAttack attack;
    Engine::Ref<Engine::NavMeshAgent> agent;
    std::vector<glm::ivec2> route;
    size_t next = 0;
    EnemyTrail trail;
    static constexpr size_t roomForAttached = 32;
    // Back to the pool when it came from one, else destroyed.
    static void Release(const Engine::Ref<Engine::GameObject>& object);
    std::vector<Engine::Ref<Engine::GameObject>> attachedObjects;
    // Empty once the effect has gone back, so an old enemy never ends an effect someone else now shows.
    PooledRef<EffectView> freezeEffect;
    float recordTrailCooldown = 0.0f;
    float maxHealth = 0.0f;
    float maxSpeed = 0.0f;
    float bounty = 0.0f;
    float actualSpeed = 0.0f;
    glm::vec3 originalPosition{0.0f};
    Engine::Ref<Engine::DecalLayer> stains;
    // The colour of the last stained hit, which a death spreads wider.
    Engine::Color lastKetchup;
    int stainingHits = 0;
    HitShake shake;
    // The body the last death left, which the killing blow sends flying.
    PooledRef<RagdollView> corpse;
    // Where the last step left it, and how long it has stood near its waypoint while free to walk.
    glm::vec3 lastStepPosition{0.0f};
    float standingSeconds = 0.0f;
    float thickness = 0.0f;
    bool isAntiKnockback = false;
    bool isOverHead = false;
    bool isDead = false;
    bool walking = false;
    bool ended = false;
};

}  // namespace Project
