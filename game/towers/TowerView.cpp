/*
 * Runs a unit from one stay in the pool to the next. Create pops its template and calls SetMaster
 * with the record; SetData then gives data, host and place, and FixedUpdate stays idle until it
 * has. During a wave each fixed step runs delayed calls, ages ailments, charges the critical rate
 * and, when the attack interval has passed, goes through FindEnemy or straight to StartAttack.
 * DealDamage settles a hit on one enemy. Search, damage and range circle all read the same
 * attributes, which perks and status effects change. Update just moves the model in a lunge.
 */
#include "game/towers/TowerView.h"
#include "game/data/OutcomeRandom.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/FieldReader.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/data/TowerFamily.h"
#include "game/data/TowerStatusEffectData.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyGrid.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/ReusablePool.h"
#include "game/towers/AreaHitterView.h"
#include "game/towers/Foundation.h"
#include "game/towers/HitterView.h"
#include "game/towers/ITowerHost.h"
#include "game/towers/ProjectileView.h"
#include "game/towers/RangeCircleView.h"

namespace Project {

namespace {
constexpr const char* fixedTargetPath = "Prefabs/Game/Tower/FixedTargetView";
constexpr float rayStart = 0.75f;
constexpr float rayHeight = 0.5f;
constexpr int blastHits = 10;
constexpr float ailmentSeconds = 5.0f;
constexpr glm::vec3 stunEffectPosition{0.0f, 2.0f, 0.0f};
// A lunge: out in 0.1 s after 0.35 s, back in 0.2 s.
constexpr float lungeDelay = 0.35f;
constexpr float lungeOut = 0.1f;
constexpr float lungeBack = 0.2f;
constexpr float dancerTiers[3] = {1.2f, 1.5f, 2.0f};
}  // namespace

void TowerView::Bind(TowerView& view, Engine::FieldReader& fields) {
    fields.Read("collateralEffectKind", view.collateralEffectKind);
    fields.Read("container", view.container);
    fields.Read("bulletPoint", view.bulletPoint);
    fields.Read("AuraObject", view.AuraObject);
}

// Every appearance has its template; one view class serves every level of a family.
IDeployableView& TowerView::Create(TowerKind towerKind, Engine::GameObject* parent) {
    const ITowerMaster& record = Master::GetITowerMaster(towerKind);
    const std::string key = prefabPrefix + EnumToString(record.appearance);
    ReusableView& pooled = ReusablePool::Pop(key, parent);
    // The pool hands out plain ReusableViews, so this cast decides whether the template really
    // carries a unit or supporter. One that does not is handed back before the throw, or it would
    // stay out of the pool with nobody holding it.
    auto* deployable = dynamic_cast<IDeployableView*>(&pooled);
    if (!deployable) {
        pooled.Dispose();
        throw Engine::Error("Prefab " + key + " has no unit or supporter view on its root");
    }
    deployable->SetMaster(record, parent);
    return *deployable;
}

// Wipes what a previous use left. The two Find functions become ones that return empty lists, so
// calling them works until others are assigned, and null data and gameView keep FixedUpdate idle
// until SetData.
void TowerView::OnReuse() {
    pending.clear();
    debuffs.clear();
    stunEffect.Reset();
    lastEnemy.Reset();
    performing = false;
    selected = false;
    anySelected = false;
    lungeTime = -1.0f;
    dealDamageInWave = 0.0f;
    obtainedPerks.clear();
    gameView = nullptr;
    data.reset();
    FindDeployablesAround = [](glm::ivec2, float) { return std::vector<IDeployableView*>(); };
    FindTilesAround = [](glm::ivec2, float) { return std::vector<glm::ivec2>(); };
}

// The collider, range circle, animator list and fixed target are made only if missing, because a
// pooled unit comes back with those of its earlier use. The attributes start from the record
// without perks.
void TowerView::SetMaster(const ITowerMaster& record, Engine::GameObject*) {
    gameObject().VisitDescendants(true,
                                  [](Engine::GameObject& object) { object.layer = Engine::Layers::Tower; });
    masterRecord = &record;
    towerRecord = dynamic_cast<const TowerMaster*>(&record);
    // Other methods read towerRecord without a test, so a supporter's record has to be stopped
    // here.
    if (!towerRecord) {
        throw Engine::Error("TowerView_" + EnumToString(record.appearance) + " needs a unit record, and " +
                            record.name + " is a supporter");
    }
    family = TowerBasicKindOf(record.kind).value_or(TowerBasicKind::Warrior);
    if (!GetComponent<Engine::CapsuleCollider>()) {
        auto& capsule = gameObject().AddComponent<Engine::CapsuleCollider>();
        capsule.SetIsTrigger(true);
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter(glm::vec3(0.0f, 1.0f, 0.0f));
    }
    if (!rangeCircleView) {
        rangeCircleView = &RangeCircleView::Create(&gameObject());
    }
    if (animators.empty()) {
        for (Engine::Animator* animator : GetComponentsInChildren<Engine::Animator>(true)) {
            animators.emplace_back(animator);
        }
    }
    if (NeedsFixedTarget() && !fixedTargetView) {
        fixedTargetView = &Engine::Templates::Instantiate(fixedTargetPath, &gameObject());
    }
    if (fixedTargetView) {
        fixedTargetView->SetActive(false);
    }
    attributes = towerRecord->GetAttributes({});
    buffAttackSpeed = attributes.attacksPerSecond;
    buffDamage = attributes.strength;
    buffTowerName = EnumToString(record.kind);
    buffIndex = 0;
    CriticalRate.SetValue(0.0f);
    // The first search of a wave may fire at once.
    sinceAttack = 1.0e9f;
    UpdateCircle();
}

void TowerView::SetData(std::shared_ptr<DeployableData> towerData, ITowerHost& battle, glm::ivec2 at,
                        glm::vec3 position) {
    data = std::move(towerData);
    gameView = &battle;
    address = at;
    transform().SetPosition(position);
    // The target is kept in the data and not in the view, so a view given data that already has
    // one turns to it straight away.
    if (data->fixedTargetPosition) {
        FaceTowards(*data->fixedTargetPosition);
    }
    UpdateCircle();
}

int TowerView::GetValue() const {
    return towerRecord->ValueWith(obtainedPerks);
}

bool TowerView::CheckUpgradable(int money) const {
    return towerRecord->CanTakePerk(obtainedPerks, money);
}

void TowerView::Upgrade(int perkID) {
    if (!towerRecord->FindPerk(perkID)) {
        return;
    }
    obtainedPerks.push_back(perkID);
    // Recomputed from the record and the whole perk list rather than added to the current values.
    // Money is not looked at here; CheckUpgradable answers that beforehand.
    attributes = towerRecord->GetAttributes(obtainedPerks);
    UpdateCircle();
}

EnemyView* TowerView::LastEnemy() const {
    return lastEnemy.Get();
}

TowerSpeciality TowerView::Speciality() const {
    return towerRecord->TowerSpeciality;
}

bool TowerView::NeedsFixedTarget() const {
    return towerRecord->targetMethod == TargetMethod::FixedPosition ||
           towerRecord->targetMethod == TargetMethod::FixedDirection;
}

// Refuses units that do not aim at a place. For the others SetData must have run, since the target
// is written into data.
bool TowerView::SetFixedTarget(glm::ivec2 target) {
    if (!NeedsFixedTarget()) {
        return false;
    }
    data->fixedTargetPosition = VectorExtensions::ToVector3InYPlaneScaled(target);
    FaceTowards(*data->fixedTargetPosition);
    UpdateCircle();
    return true;
}

bool TowerView::CheckCanAttackEnemy(const EnemyMaster& enemy) const {
    const auto& only = enemy.mustAttackedByTowers;
    return only.empty() || std::find(only.begin(), only.end(), family) != only.end();
}

void TowerView::OnGameStateChange(GameState state) {
    CriticalRate.SetValue(0.0f);
    gameState = state;
    UpdateCircle();
    CheckBuff();
    if (state == GameState::Standby) {
        dealDamageInWave = 0.0f;
        OnWaveEnd();
        GetIdle();
    } else if (state == GameState::Wave) {
        GetReady();
    } else {
        GetIdle();
    }
}

void TowerView::OnSelectionChange(int instanceID) {
    // An id of 0 stands for no selection. Picking another place leaves selected false but
    // anySelected true, which hides this unit's circle between waves.
    selected = instanceID == InstanceID(address);
    anySelected = instanceID != 0;
    UpdateCircle();
}

void TowerView::UpdateCircle() {
    if (!rangeCircleView) {
        return;
    }
    // Between waves every reach shows, unless the player is busy with one place on the board.
    const bool shown = selected || (gameState == GameState::Interval && !anySelected);
    if (fixedTargetView) {
        fixedTargetView->SetActive(shown && NeedsFixedTarget() && data && data->fixedTargetPosition);
        if (data && data->fixedTargetPosition) {
            fixedTargetView->transform().SetPosition(*data->fixedTargetPosition);
            fixedTargetView->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    const bool circle =
        shown && attributes.radius <= 6.0f && towerRecord->targetMethod != TargetMethod::FixedPosition;
    rangeCircleView->gameObject().SetActive(circle);
    // Drawn in world units whatever size the unit's level gives its model.
    rangeCircleView->transform().SetLocalScale(glm::vec3(1.0f / std::max(transform().localScale().x, 0.01f)));
    // Draw rebuilds the whole loop, so it runs only when the drawn radius differs from the wanted
    // one: a radius of 4 draws at 6, and later calls with the same 4 leave it alone.
    if (circle && rangeCircleView->Radius() != attributes.radius * 1.5f) {
        rangeCircleView->Draw(attributes.radius * 1.5f);
    }
}

void TowerView::CheckBuff() {
    const bool shown = buffIndex > 0 && gameState == GameState::Wave;
    for (size_t i = 0; i < AuraObject.size(); ++i) {
        if (AuraObject[i]) {
            // Auras are stored by buff index less one: index 2 lights AuraObject[1] and darkens
            // the others, and index 0 darkens them all.
            AuraObject[i]->SetActive(shown && static_cast<int>(i) + 1 == buffIndex);
        }
    }
    if (!AuraObject.empty() && gameView) {
        gameView->SetScaleObject(shown);
    }
}

void TowerView::FixedUpdate() {
    if (!IsHandedOut() || !gameView || !data) {
        return;
    }
    const float seconds = Engine::Time::fixedDeltaTime;
    // Delayed calls run in every game state, so a blow begun before a wave ended can still land.
    // One of them may dispose of the unit, hence the second IsHandedOut test.
    RunPending(seconds);
    if (!IsHandedOut() || gameState != GameState::Wave) {
        return;
    }
    sinceAttack += seconds;
    TickAilments(seconds);
    // Climbs towards a certain critical hit: at 0.05 per second it stands at 0.5 after ten
    // seconds, and it stops at 1. A change of game state puts it back to 0.
    CriticalRate.SetValue(
        std::clamp(CriticalRate.Value() + seconds * attributes.criticalPerSecond, 0.0f, 1.0f));
    WaveStep(seconds);
    if (IsStunned() || performing) {
        return;
    }
    // A rate of 0 or less (a debuff took it all) means no attacks, never one every step.
    const float rate = attributes.attacksPerSecond;
    // Written as a negated test so that a rate that is not a number also means no attack. At 2
    // attacks per second the wait is 0.5 s.
    if (!(rate > 0.0f) || sinceAttack < 1.0f / rate) {
        return;
    }
    // Machines and units with another target method attack without a search and pass null, so
    // their Attack must not rely on an enemy.
    if (towerRecord->targetMethod == TargetMethod::Find && !towerRecord->machine) {
        FindEnemy();
    } else {
        StartAttack(nullptr);
    }
}

void TowerView::StartAttack(EnemyView* enemy) {
    DisableBuffWhileAttack();
    CheckDancerBuffValue();
    MarkAttack();
    Attack(enemy);
}

// Casts one ray into each 30-degree sector, gathers the enemies met and attacks the one
// SelectEnemy picks. A search without a result leaves sinceAttack alone, so the next step may
// search again instead of waiting out a full interval.
void TowerView::FindEnemy() {
    foundEnemies.clear();
    foundEnemies.reserve(rayCount);
    const glm::vec3 position = transform().position();
    // No live enemy can be in reach: the rays would find nothing.
    const int near = gameView->EnemiesByTile().CountWithin(position, attributes.radius + rayStart);
    if (near == 0) {
        lastEnemy.Reset();
        lastSearchFound = false;
        return;
    }
    uint32_t mask = Engine::LayerMask::Bit(Engine::Layers::Enemy);
    // With walls in the mask a ray can end at one; no EnemyView is found there, so enemies behind
    // it stay unseen.
    if (!attributes.canIgnoreWall) {
        mask |= Engine::LayerMask::Bit(Engine::Layers::Wall);
    }
    // Every ray runs flat at one height and ends within reach: a thin box holds them all, unless the
    // crowd in reach is too large to test every ray against.
    const bool bundled = static_cast<size_t>(near) <= Engine::RayBundle::mostCandidates;
    if (bundled) {
        // Rays start 0.75 out and run the full radius from there, and the box adds 0.1 to spare: a
        // radius of 3 gives 3.85 to each side.
        const float across = rayStart + attributes.radius + 0.1f;
        const glm::vec3 middle = position + glm::vec3(0.0f, rayHeight, 0.0f);
        searchRays.Gather(middle - glm::vec3(across, 0.1f, across), middle + glm::vec3(across, 0.1f, across),
                          mask);
    }
    for (int sector = 0; sector < rayCount; ++sector) {
        // The random part moves the ray within its own sector, so the gaps between rays fall
        // elsewhere on each search. Sector 3 with a draw of 12 points at 102 degrees.
        const float angle =
            glm::radians(static_cast<float>(sector) * 30.0f + OutcomeRandom::Range(0.0f, 30.0f));
        const glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
        const glm::vec3 origin = position + rayStart * direction + glm::vec3(0.0f, rayHeight, 0.0f);
        const auto hit = bundled ? searchRays.Raycast(origin, direction, attributes.radius)
                                 : Engine::Physics::Raycast(origin, direction, attributes.radius, mask);
        if (!hit) {
            continue;
        }
        auto* enemy = hit->gameObject().GetComponent<EnemyView>();
        // Enemies this family may not attack are left out, so they never hold its attention.
        if (enemy && enemy->IsActive() && (!enemy->IsCamo() || attributes.canDetectCamo) &&
            CheckCanAttackEnemy(enemy->master())) {
            // An enemy met by several rays is listed once for each, which raises its chance in a
            // random pick; the other priorities are not affected.
            foundEnemies.push_back(enemy);
        }
    }
    EnemyView* choice = SelectEnemy();
    lastEnemy = PooledRef<EnemyView>(choice);
    lastSearchFound = choice != nullptr;
    if (choice) {
        StartAttack(choice);
    }
    foundEnemies.clear();
}

EnemyView* TowerView::SelectEnemy() const {
    if (foundEnemies.empty()) {
        return nullptr;
    }
    switch (towerRecord->targetPriority) {
        case TargetPriority::Random:
            return foundEnemies[static_cast<size_t>(
                OutcomeRandom::Range(0, static_cast<int>(foundEnemies.size())))];
        case TargetPriority::Strongest: {
            EnemyView* strongest = nullptr;
            // Starting at 0 with a strict comparison means an enemy without life is never chosen,
            // and of two equals the first found wins. The result can therefore be null, which
            // FindEnemy handles.
            float life = 0.0f;
            for (EnemyView* enemy : foundEnemies) {
                if (enemy->Status().life > life) {
                    life = enemy->Status().life;
                    strongest = enemy;
                }
            }
            return strongest;
        }
        default: {
            EnemyView* first = foundEnemies.front();
            for (EnemyView* enemy : foundEnemies) {
                if (enemy->Status().spawnedDatetime < first->Status().spawnedDatetime) {
                    first = enemy;
                }
            }
            return first;
        }
    }
}

void TowerView::DealDamage(EnemyView& enemy, glm::vec3 from, int order, bool collateral) {
    if (!enemy.IsActive() || !data) {
        return;
    }
    const bool critical = OutcomeRandom::Value() < CriticalRate.Value();
    // Worked out again at the moment of the hit, so coins earned or spent since the attack began
    // count.
    CheckDancerBuffValue();
    const float strength = attributes.strength * (collateral ? attributes.collateralCoefficient : 1.0f);
    // With strength 10 and no buff, buffDamage is 10 as well, so a plain hit deals 20 and a
    // critical one 40. The collateral coefficient scales only the second term.
    const float damage = buffDamage + (critical ? 3.0f * strength : strength);
    // A true result counts as a kill and ends here, so ailments, OnDealDamage and the blast are
    // for enemies that live on.
    if (enemy.TakePhysicalDamage(damage, towerRecord->attackKind, from, this, GetKetchupColor(), critical,
                                 false)) {
        ++data->killCount;
        return;
    }
    ApplyAilments(enemy);
    OnDealDamage(enemy);
    // Needs order 0 and a hit that is not collateral itself; the blast is marked collateral so
    // that its hits do not open further blasts.
    if (order == 0 && !collateral && attributes.hasCollateralDamage && !collateralEffectKind.empty()) {
        if (AreaHitterView* blast = AreaHitterView::Create(&Board())) {
            blast->collateral = true;
            blast->SetDamageDealer(*this);
            blast->SetData(collateralEffectKind, from, attributes.collateralRadius, blastHits);
        }
    }
}

// The grade means different things by kind: a grade of 2 slows, burns or poisons for 5 s at
// strength 2, but stuns or freezes for 2 s. The kinds are bits, so one hit can bring several.
void TowerView::ApplyAilments(EnemyView& enemy) {
    const auto bits = static_cast<int>(attributes.debuffKind);
    const float grade = attributes.debuffGrade;
    const auto has = [bits](DebuffKind kind) { return (bits & static_cast<int>(kind)) != 0; };
    if (has(DebuffKind::Slow)) {
        enemy.SetDebuff({DebuffKind::Slow, ailmentSeconds, grade});
    }
    if (has(DebuffKind::Stun)) {
        enemy.SetDebuff({DebuffKind::Stun, grade, 0.0f});
    }
    if (has(DebuffKind::Burning)) {
        enemy.SetDebuff({DebuffKind::Burning, ailmentSeconds, grade});
    }
    if (has(DebuffKind::Poison)) {
        enemy.SetDebuff({DebuffKind::Poison, ailmentSeconds, grade});
    }
    if (has(DebuffKind::Freeze)) {
        enemy.SetDebuff({DebuffKind::Freeze, grade, 1.0f});
    }
}

void TowerView::SetDebuff(const DebuffData& debuff) {
    auto found = debuffs.find(debuff.kind);
    if (found != debuffs.end()) {
        // A second ailment of a kind replaces the time left instead of extending it.
        found->second.lifetime = debuff.lifetime;
        found->second.strength = std::max(found->second.strength, debuff.strength);
        return;
    }
    debuffs.emplace(debuff.kind, debuff);
    // Reached only for a stun that was not already running, so a repeated one lengthens or
    // shortens the time without adding a second effect.
    if (debuff.kind == DebuffKind::Stun) {
        Animate("Stun");
        EffectView& effect = EffectView::Create("Stun", &gameObject(), transform().position());
        effect.transform().SetLocalPosition(stunEffectPosition);
        effect.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        stunEffect = effect;
    }
}

bool TowerView::IsStunned() const {
    return debuffs.count(DebuffKind::Stun) > 0;
}

void TowerView::TickAilments(float seconds) {
    for (auto it = debuffs.begin(); it != debuffs.end();) {
        it->second.lifetime -= seconds;
        it = it->second.lifetime <= 0.0f ? debuffs.erase(it) : std::next(it);
    }
    if (!IsStunned()) {
        EndStunEffect();
    }
}

void TowerView::EndStunEffect() {
    if (EffectView* effect = stunEffect.Get()) {
        effect->Dispose();
    }
    stunEffect.Reset();
}

void TowerView::OnBuff(const StatusEffectData& effect) {
    if (const auto* own = dynamic_cast<const TowerStatusEffectData*>(&effect)) {
        own->Buff(attributes);
    }
}

void TowerView::OnDebuff(const StatusEffectData& effect) {
    if (const auto* own = dynamic_cast<const TowerStatusEffectData*>(&effect)) {
        own->Debuff(attributes);
    }
}

// Gives 1 for hybrid, 2 for damage, 3 for speed and 0 for no buff. CheckBuff, GetMultiplier and
// CheckDancerBuffValue rely on these numbers, so they must change together.
int TowerView::BuffIndexOf(TowerKind kind) {
    switch (kind) {
        case TowerKind::Dancer_Hybrid1:
        case TowerKind::Dancer_Hybrid2:
        case TowerKind::Dancer_Hybrid3:
            return 1;
        case TowerKind::Dancer_Damage1:
        case TowerKind::Dancer_Damage2:
        case TowerKind::Dancer_Damage3:
            return 2;
        case TowerKind::Dancer_Speed1:
        case TowerKind::Dancer_Speed2:
        case TowerKind::Dancer_Speed3:
            return 3;
        default:
            return 0;
    }
}

void TowerView::SetBuff(int index, const std::string& towerName) {
    buffIndex = index;
    buffTowerName = towerName;
    CheckBuff();
}

float TowerView::GetTier() const {
    if (buffIndex == 0 || buffTowerName.empty()) {
        return 1.0f;
    }
    // The level is the last character of the name: "Dancer_Speed2" gives 2 and a tier of 1.5. A
    // name that ends in anything but 1 to 3 gets 1.
    const int level = buffTowerName.back() - '0';
    return level >= 1 && level <= 3 ? dancerTiers[level - 1] : 1.0f;
}

float TowerView::GetMultiplier() const {
    if (buffIndex == 0 || !gameView) {
        return 0.0f;
    }
    // Index 1 raises both speed and damage and gets half the share for each. With 5000 coins at
    // level 2 it yields 1.5 * (5000 / 200) / 100 = 0.375, where index 2 or 3 yields 0.75.
    const float multiplier = buffIndex == 1 ? 2.0f : 1.0f;
    const float coins = static_cast<float>(gameView->Coins().Value());
    return GetTier() * (coins / (multiplier * 100.0f)) / 100.0f;
}

void TowerView::CheckDancerBuffValue() {
    const float rate = attributes.attacksPerSecond;
    const float strength = attributes.strength;
    const float m = GetMultiplier();
    // A buff raises the dancer term by M, so a buffed hit never deals less than an unbuffed one.
    buffAttackSpeed = buffIndex == 1 || buffIndex == 3 ? rate + rate * m : rate;
    buffDamage = buffIndex == 1 || buffIndex == 2 ? strength * (1.0f + m) : strength;
}

void TowerView::Animate(std::string_view trigger) {
    for (const auto& animator : animators) {
        if (animator) {
            animator->SetTrigger(trigger);
        }
    }
}

void TowerView::SetAnimatorFloat(std::string_view name, float value) {
    for (const auto& animator : animators) {
        if (animator) {
            animator->SetFloat(name, value);
        }
    }
}

void TowerView::PlayAnimation(std::string_view state) {
    for (const auto& animator : animators) {
        if (animator) {
            animator->Play(state);
        }
    }
}

void TowerView::After(float seconds, std::function<void()> call) {
    pending.push_back({seconds, std::move(call), {}, {}});
}

void TowerView::After(float seconds, EnemyView& target, std::function<void(EnemyView&)> call) {
    pending.push_back({seconds, {}, PooledRef<EnemyView>(target), std::move(call)});
}

void TowerView::RunPending(float seconds) {
    if (pending.empty()) {
        return;
    }
    // Due calls are moved out before the first one runs, so a call that queues another through
    // After does not disturb the walk over pending, and the new one waits for a later step.
    due.clear();
    for (auto it = pending.begin(); it != pending.end();) {
        it->seconds -= seconds;
        if (it->seconds <= 0.0f) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& call : due) {
        // A call may end the unit; the rest die with it.
        if (!IsHandedOut()) {
            break;
        }
        // A call with a target is dropped without notice when its enemy is gone or inactive by
        // then.
        if (!call.atTarget) {
            call.call();
        } else if (EnemyView* live = call.target.Get(); live && live->IsActive()) {
            call.atTarget(*live);
        }
    }
    due.clear();
}

void TowerView::Lunge(float pace, std::function<void()> blow) {
    After(StartLunge(pace), std::move(blow));
}

void TowerView::Lunge(float pace, EnemyView& target, std::function<void(EnemyView&)> blow) {
    After(StartLunge(pace), target, std::move(blow));
}

// Starts the movement and returns the time at which it is furthest out, so that the blow lands
// with it: a pace of 2 gives 0.45 / 2 = 0.225 s. The lower bound keeps a pace of 0 from dividing
// by zero.
float TowerView::StartLunge(float pace) {
    lungePace = std::max(pace, 0.001f);
    lungeTime = 0.0f;
    return (lungeDelay + lungeOut) / lungePace;
}

void TowerView::Update() {
    if (lungeTime < 0.0f || !container) {
        return;
    }
    lungeTime += Engine::Time::deltaTime * lungePace;
    float z = 0.0f;
    if (lungeTime < lungeDelay) {
        z = 0.0f;
    } else if (lungeTime < lungeDelay + lungeOut) {
        // Out by the square, back by the fourth power: at 0.40 u is 0.5 and z 0.25, while at 0.55
        // u is 0.5 again but z only 0.0625.
        const float u = (lungeTime - lungeDelay) / lungeOut;
        z = u * u;
    } else if (lungeTime < lungeDelay + lungeOut + lungeBack) {
        const float u = 1.0f - (lungeTime - lungeDelay - lungeOut) / lungeBack;
        z = u * u * u * u;
    } else {
        // A negative time means no lunge. z is still 0 here, so the write below brings the model
        // home before Update goes idle.
        lungeTime = -1.0f;
    }
    container->SetLocalPosition(glm::vec3(0.0f, container->localPosition().y, z));
}

void TowerView::FaceTowards(glm::vec3 point) {
    VectorExtensions::LookAtObjectInYPlane(transform(), point);
}

glm::vec3 TowerView::ShotOrigin() const {
    return bulletPoint ? bulletPoint->position() : transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
}

ProjectileView* TowerView::Shoot(const std::string& key, glm::vec3 from, glm::vec3 to, float distance,
                                 int penetration, bool bouncing) {
    ProjectileView* shot = ProjectileView::Create(key, &Board());
    if (shot) {
        shot->SetDamageDealer(*this);
        shot->SetTargetPosition(from, to, distance, penetration, bouncing);
    }
    return shot;
}

HitterView* TowerView::Sweep(float reach, float seconds, int maxHits, const std::string& sound,
                             const Engine::Transform& at) {
    HitterView* hitter = HitterView::Create(&Board());
    if (hitter) {
        hitter->SetDamageDealer(*this);
        hitter->transform().SetPosition(at.position());
        hitter->transform().SetRotation(transform().rotation());
        hitter->Draw(60.0f, reach, seconds, maxHits, sound);
    }
    return hitter;
}

// Shots, sweeps and blasts go under the unit's parent and not under the unit, so they do not move
// or turn with it. For a unit without a parent gameView must be set.
Engine::GameObject& TowerView::Board() const {
    Engine::Transform* parent = transform().parent();
    return parent ? parent->gameObject() : gameView->EffectParent();
}

// A second call does nothing. The stun effect is a pooled view of its own and has to be given back
// separately, before the unit itself goes.
void TowerView::Dispose() {
    if (!IsHandedOut()) {
        return;
    }
    pending.clear();
    debuffs.clear();
    EndStunEffect();
    lastEnemy.Reset();
    ReusableView::Dispose();
}

}  // namespace Project
