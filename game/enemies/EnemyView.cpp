/*
 * Runs one enemy through a whole life, from leaving the pool to returning to it. Create hands out
 * a view and SetKind derives its numbers from the master record; SetCourseData then places it on
 * its route and StartWalking sends it off a moment later. From there FixedUpdate applies ailments,
 * follows waypoints, attacks and records the trail that knock-backs land on. Hits and ailments
 * both lower status.life, and a kill goes through Killed and Die to Dispose, while the goal leads
 * there through ReachGoal. IsActive gates nearly every step, because callbacks, delayed calls and
 * tweens can outlast the life that started them.
 */
#include "game/enemies/EnemyView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/SoundManager.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/DecalLayer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/data/EnemyStatusEffectData.h"
#include "game/data/EnumText.h"
#include "game/data/GameDefinitons.h"
#include "game/data/Master.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyProjectileView.h"
#include "game/enemies/IDamageDealer.h"
#include "game/enemies/IEnemyAttackTarget.h"
#include "game/enemies/IEnemyHost.h"
#include "game/enemies/KetchupStain.h"
#include "game/enemies/RagdollView.h"
#include "game/pool/ReusablePool.h"

namespace Project {

namespace {
constexpr float arrivalDistance = 0.3f;
// Enemies making for one waypoint hold each other a radius off it; one that stands this long within
// a tile of it, free to walk, counts as there.
constexpr float standingArrival = 0.5f;
// Measured over one fixed step, not per second: an enemy that moved less than this since the last
// step counts as standing.
constexpr float standingStep = 1e-4f;
constexpr int liquidHitsUncovering = 3;

// Leaves height out, so a jump or a model's offset doesn't change how far a waypoint is.
float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// A uniform draw in [0, 1) from the battle: a miss rate of 1 dodges every hit, 0 never does.
float Draw(IEnemyHost* host) {
    // A value of exactly 1 is folded to 0. Left as it is, a miss rate of 1 would fail the test 1 >
    // 1 and let that hit through.
    const float value = host ? host->OutcomeValue() : Engine::Random::value();
    return value >= 1.0f ? 0.0f : value;
}

// The baked display the model is (none on a part-by-part model).
CustomAnimationBakedAnimator* BakedDisplay(const Engine::Ref<Engine::Transform>& body) {
    return body ? body->GetComponent<CustomAnimationBakedAnimator>() : nullptr;
}

float DrawRange(IEnemyHost* host, float min, float max) {
    return min + (max - min) * (host ? host->OutcomeValue() : Engine::Random::value());
}
}  // namespace

void EnemyView::Register() {
    Engine::ComponentRegistry::Register<EnemyView>("EnemyView", &EnemyView::Bind);
    // What every kind wears: its baked display.
    Engine::ComponentRegistry::Register<CustomAnimationBakedAnimator>("CustomAnimationBakedAnimator",
                                                                      &CustomAnimationBakedAnimator::Bind);
}

void EnemyView::Bind(EnemyView& view, Engine::FieldReader& fields) {
    fields.Read("body", view.body);
    fields.Read("explosionRoot", view.explosionRoot);
    fields.Read("deathSound", view.deathSound);
    fields.Read("despawnSound", view.despawnSound);
    fields.Read("ragdollOnDeath", view.ragdollOnDeath);
}

// The returned reference stays good as more kinds are added, since an unordered_map doesn't move
// its elements on a rehash. Create relies on that while it holds the key.
const std::string& EnemyView::PrefabPath(EnemyKind kind) {
    // Kept per kind, so a spawn builds no key.
    static std::unordered_map<EnemyKind, std::string> keys;
    // try_emplace puts in an empty string the first time a kind is asked for, and `added` is true
    // just then, so the path is built once per kind.
    auto [entry, added] = keys.try_emplace(kind);
    if (added) {
        entry->second = prefabPrefix + EnumToString(kind);
    }
    return entry->second;
}

std::string EnemyView::ModelPath(EnemyKind kind) {
    const std::string model = modelPrefix + EnumToString(kind);
    return Engine::Templates::Exists(model) ? model : placeholderModel;
}

EnemyView& EnemyView::Create(EnemyKind kind, Engine::GameObject* parent, IEnemyHost& host) {
    const std::string& key = PrefabPath(kind);
    // A kind with a template of its own uses it; the others share one root and differ by their model.
    ReusableView& pooled =
        ReusablePool::Pop(key, parent, [&key, kind](Engine::GameObject* under) -> Engine::GameObject& {
            // Asked inside the factory, so the template lookup belongs to building a view and not
            // to handing out one that exists.
            if (Engine::Templates::Exists(key)) {
                return Engine::Templates::Instantiate(key, under);
            }
            Engine::GameObject& root = Engine::Templates::Instantiate(sharedRoot, under);
            root.name = "EnemyView_" + EnumToString(kind);
            Engine::GameObject& look = Engine::Templates::Instantiate(ModelPath(kind), &root);
            look.name = "Model";
            // Fitted here, where the root is built, because FitToModel multiplies the current
            // sizes: a second run on the same view would scale it twice.
            if (auto* view = root.GetComponent<EnemyView>()) {
                view->FitToModel(look.transform());
            }
            return root;
        });
    auto* enemy = dynamic_cast<EnemyView*>(&pooled);
    if (!enemy) {
        // The view was already popped, so it is disposed before the throw rather than left handed
        // out.
        pooled.Dispose();
        throw Engine::Error("Prefab " + key + " has no EnemyView on its root");
    }
    enemy->SetKind(kind, host);
    // Effects and stuck shots come and go under an enemy all its life.
    enemy->gameObject().ReserveChildren(enemy->gameObject().children().size() + roomForAttached);
    // AttachObjectToEnemey keeps the list within attachedAtOnce, so after this reserve a stuck
    // shot doesn't make it reallocate.
    enemy->attachedObjects.reserve(attachedAtOnce);
    return *enemy;
}

void EnemyView::Awake() {
    // Stays null on a root without an agent, which is why the other methods test it before use.
    agent = GetComponent<Engine::NavMeshAgent>();
    MeasureThickness();
}

// Takes the first collider found, in the order box, sphere, capsule: half the depth of a box, or
// the radius of the others. With none of them the earlier thickness stays.
void EnemyView::MeasureThickness() {
    if (auto* box = GetComponent<Engine::BoxCollider>()) {
        thickness = box->size().z * 0.5f;
    } else if (auto* sphere = GetComponent<Engine::SphereCollider>()) {
        thickness = sphere->radius();
    } else if (auto* capsule = GetComponent<Engine::CapsuleCollider>()) {
        thickness = capsule->radius();
    }
}

// The shared root is sized for a model of scale 1; a bigger model (giants, bosses) gets a collider
// and a crowd footprint to match, so hits and spacing follow what the player sees.
void EnemyView::FitToModel(Engine::Transform& model) {
    // A body bound by the template is kept; the model stands in only where none was named.
    if (!body) {
        body = &model;
    }
    const glm::vec3 scale = model.localScale();
    // A capsule is round, so the wider of the two flat scales sets its radius. A model scaled (2,
    // 3, 1.5) doubles the radius and triples the height.
    const float across = std::max(scale.x, scale.z);
    if (auto* capsule = GetComponent<Engine::CapsuleCollider>()) {
        capsule->SetRadius(capsule->radius() * across);
        capsule->SetHeight(capsule->height() * scale.y);
        capsule->SetCenter(capsule->center() * scale.y);
    }
    if (agent) {
        agent->SetRadius(agent->radius() * across);
        agent->SetHeight(agent->height() * scale.y);
    }
    // Measured again because Awake may have read the capsule before it was scaled.
    MeasureThickness();
}

// Drops the callbacks of the last life, so they can't fire for the next enemy that uses this view.
// isDead is cleared in SetKind instead.
void EnemyView::OnReuse() {
    KilledCallback = nullptr;
    GoalCallback = nullptr;
    RebornCallback = nullptr;
    OnDie = nullptr;
    walking = false;
    ended = false;
}

void EnemyView::SetKind(EnemyKind kind, IEnemyHost& battle) {
    // Set before ResetStatus below, which draws its random offsets and reads its clock from the
    // host.
    host = &battle;
    isDead = false;
    enemyKind = kind;
    masterRecord = Master::GetEnemyMaster(kind);
    if (!masterRecord) {
        throw Engine::Error("Can't find master data: " + EnumToString(kind));
    }
    const ModeStatusMultiplier& mode = battle.GetStatusMultiplier();
    // Growth below 1 counts as 1, so a wave can strengthen an enemy but not weaken it. Life 100
    // with growth 1.5 and a mode multiplier of 2 gives 300.
    const float healthGrowth = std::max(battle.GetEnemyGrowthPowerFollowWave_Health(), 1.0f);
    const float speedGrowth = std::max(battle.GetEnemyGrowthPowerFollowWave_Speed(), 1.0f);
    maxHealth = healthGrowth * masterRecord->life * mode.EnemyLifeMultiplier;
    maxSpeed = speedGrowth * masterRecord->speed * mode.EnemySpeedMultiplier;
    // Built from the record's own life, not maxHealth, so wave growth makes an enemy tougher
    // without raising its pay.
    bounty = masterRecord->life * masterRecord->bountyBonus * mode.EnemyBountyMultiplier;
    isAntiKnockback = masterRecord->isAntiKnockback;
    stains = &KetchupStain::Layer(battle.EffectParent());
    lastKetchup = KetchupStain::ketchup;
    stainingHits = 0;
    // Cleared here and not in ResetStatus, because SetCourseData runs ResetStatus again after map
    // effects have set their factors.
    debuffs.ClearFactors();
    ResetStatus();
}

void EnemyView::ResetStatus() {
    // SetKind and SetCourseData both come through here, so with a host a spawn takes four outcome
    // values before it walks.
    const float x = DrawRange(host, -masterRecord->randomX, masterRecord->randomX);
    const float y = DrawRange(host, 0.0f, masterRecord->randomY);
    ClearAttachedObject();
    status = EnemyStatus{};
    status.spawnedDatetime = host ? host->GameNow() : Engine::Clock::Now();
    status.lastAttack = status.spawnedDatetime;
    // Keeps the offset small whatever the record says: with randomX at 1, a draw of -0.8 becomes
    // -0.3.
    status.delta = glm::vec3(std::clamp(x, -0.3f, 0.3f), std::clamp(y, 0.0f, 0.3f), 0.0f);
    status.life = maxHealth;
    debuffs.Clear();
    EndFreezeEffect();
    attack.Reset();
    // The same 1.5 as in TickAilments, which works the speed out again each step. If the two
    // differed, the pace would jump after the first step.
    actualSpeed = maxSpeed * 1.5f;
    shake = HitShake{};
    if (body) {
        // Takes back any offset a cut-off shake left on the model.
        body->SetLocalPosition(glm::vec3(0.0f));
    }
}

void EnemyView::SetCourseData(std::vector<glm::ivec2> course) {
    // Checked before anything changes, because StartWalking reads route[1] without a test.
    if (course.size() < 2) {
        throw Engine::Error("An enemy route needs at least two addresses, this one has " +
                            std::to_string(course.size()));
    }
    route = std::move(course);
    next = 0;
    trail.Clear();
    SetVisible(false);
    if (agent) {
        agent->SetEnabled(false);
    }
    // Map effects were applied between set-up and here: the new life takes their maximum, and
    // their ailment factors stay for this life.
    ResetStatus();
    const glm::vec3 start = VectorExtensions::ToVector3InYPlaneScaled(route.front());
    transform().SetPosition(start);
    // Faces the last address of the route, not the next one.
    VectorExtensions::LookAtObjectInYPlane(transform(),
                                           VectorExtensions::ToVector3InYPlaneScaled(route.back()));
    // The start is the first trail point, so an early knock-back has somewhere to land.
    trail.Push(start);
    recordTrailCooldown = 0.0f;
    DelayedCall(
        0.01f, [this] { StartWalking(); }, true);
}

void EnemyView::StartWalking() {
    // The enemy can already be hit during the short delay, so it may have died before this runs.
    if (isDead || ended) {
        return;
    }
    SetVisible(true);
    if (agent) {
        agent->SetEnabled(true);
        // The agent is enabled first, then put on the start and rid of its old path before it gets
        // a new destination.
        agent->Warp(VectorExtensions::ToVector3InYPlaneScaled(route.front()));
        agent->ResetPath();
        SetSpeed(actualSpeed);
        agent->SetDestination(VectorExtensions::ToVector3InYPlaneScaled(route[1]));
    }
    // Matches the destination just given; the two must move together, as FixedUpdate measures
    // arrival against route[next].
    next = 1;
    walking = true;
    standingSeconds = 0.0f;
    lastStepPosition = transform().position();
}

void EnemyView::SetVisible(bool visible) {
    // When the body is the enemy's own object, switching it off would switch off the enemy and not
    // just its look.
    if (body && &body->gameObject() != &gameObject()) {
        body->gameObject().SetActive(visible);
    }
}

bool EnemyView::IsActive() const {
    // Walking isn't asked for, so an enemy still waiting to set off counts as active and can be
    // hurt.
    return IsHandedOut() && !isDead && !ended && masterRecord != nullptr;
}

bool EnemyView::IsCamo() const {
    // Two liquid hits leave a camo enemy hidden and the third uncovers it, until ResetStatus
    // starts the count again.
    return masterRecord && masterRecord->camo && status.dirtiness < liquidHitsUncovering;
}

glm::vec3 EnemyView::TargetPosition() const {
    return transform().position();
}

glm::ivec2 EnemyView::CurrentAddress() const {
    return VectorExtensions::ToVector2InYPlaneScaled(transform().position());
}

std::vector<glm::ivec2> EnemyView::RemainingRoute() const {
    if (next >= route.size()) {
        return {};
    }
    return {route.begin() + static_cast<std::ptrdiff_t>(next), route.end()};
}

void EnemyView::FixedUpdate() {
    // Comes before the early return, so an enemy held in place still shakes when hit.
    if (shake.active() && body) {
        body->SetLocalPosition(shake.Step(Engine::Time::fixedDeltaTime));
    }
    // isOverHead stops the whole step, so ailments neither hurt nor run down during a knock-back.
    if (!walking || isOverHead || !agent || !agent->enabled() || !IsActive()) {
        return;
    }
    const float seconds = Engine::Time::fixedDeltaTime;
    TickAilments(seconds);
    // An ailment that killed ends the step: a dead enemy never also reaches the goal.
    if (!IsActive()) {
        return;
    }
    if (agent->speed() != actualSpeed) {
        SetSpeed(actualSpeed);
    }
    const glm::vec3 position = transform().position();
    status.distanceToDestination =
        FlatDistance(position, VectorExtensions::ToVector3InYPlaneScaled(route[next]));
    // Needs a speed above zero, so a stunned or frozen enemy near a waypoint isn't taken to have
    // arrived.
    const bool standing = actualSpeed > 0.0f && FlatDistance(position, lastStepPosition) < standingStep &&
                          status.distanceToDestination < GameDefinitons::scale;
    standingSeconds = standing ? standingSeconds + seconds : 0.0f;
    lastStepPosition = position;
    if (status.distanceToDestination < arrivalDistance || standingSeconds >= standingArrival) {
        standingSeconds = 0.0f;
        // True when next is the last address: on a route of 5, next 4 leaves 1 and ends the walk,
        // while next 3 leaves 2 and moves on.
        if (route.size() - next < 2) {
            ReachGoal();
            return;
        }
        ++next;
        agent->SetDestination(VectorExtensions::ToVector3InYPlaneScaled(route[next]));
    }
    if (masterRecord->attackable) {
        attack.Step(
            position, seconds, masterRecord->attackCooldown, [this] { return Draw(host); },
            [this](Engine::Component& unit) { Attack(unit); });
    }
    // A standing enemy postpones its next trail point until it walks again.
    if (recordTrailCooldown <= 0.0f) {
        if (actualSpeed > 0.0f) {
            trail.Push(position);
            // The wait shrinks as speed grows, so points lie about equally far apart at any pace:
            // at twice the speed they are recorded twice as often.
            recordTrailCooldown = GameDefinitons::DEFAULT_RECORD_EMENY_TRAIL_SECOND / actualSpeed;
        }
    } else {
        recordTrailCooldown -= seconds;
    }
}

void EnemyView::TickAilments(float seconds) {
    if (debuffs.CountDown(seconds)) {
        EndFreezeEffect();
    }
    // Rebuilt from maxSpeed each step, so an ailment that ends leaves nothing to undo. With
    // maxSpeed 2 the base is 3, and a slow of strength 0.5 makes it 3 / 1.5 = 2.
    actualSpeed = maxSpeed * 1.5f;
    if (const DebuffData* slow = debuffs.Find(DebuffKind::Slow)) {
        actualSpeed /= 1.0f + slow->strength;
    }
    if (debuffs.Has(DebuffKind::Stun)) {
        actualSpeed = 0.0f;
    }
    if (debuffs.Has(DebuffKind::Freeze)) {
        actualSpeed = 0.0f;
        // Puts a frozen enemy back where SetDebuff noted it, should something have pushed it away.
        if (agent && FlatDistance(transform().position(), originalPosition) > 0.01f) {
            agent->Warp(originalPosition);
        }
    }
    for (DebuffKind kind : {DebuffKind::Burning, DebuffKind::Poison}) {
        // Burning may kill, and Dispose then clears the debuffs; asking IsActive again keeps
        // poison off an enemy that is already gone.
        if (const DebuffData* ailment = debuffs.Find(kind); ailment && IsActive()) {
            // Strength is damage per second: 10 over a step of 0.02 s takes 0.2. Motion is off, so
            // these small bites show no numbers.
            TakeDamage(ailment->strength * seconds, AttackKind::Normal, nullptr, false, false);
        }
    }
}

void EnemyView::ReachGoal() {
    // Set before the callback, so IsActive is already false while GoalCallback runs.
    ended = true;
    walking = false;
    if (GoalCallback) {
        GoalCallback(masterRecord->penalty);
    }
    Dispose();
}

bool EnemyView::TakePhysicalDamage(float damage, AttackKind attackKind, glm::vec3 from, IDamageDealer* tower,
                                   Engine::Color ketchupColor, bool critical, bool neverMiss) {
    if (!IsActive()) {
        return false;
    }
    // The draw comes last, so a sure hit or a frozen enemy takes no outcome value. A miss rate of
    // 0.2 dodges draws below 0.2.
    if (!neverMiss && !debuffs.Has(DebuffKind::Freeze) && masterRecord->missRate > Draw(host)) {
        OnMiss.OnNext();
        return false;
    }
    if (stains && KetchupStain::Stains(ketchupColor)) {
        lastKetchup = ketchupColor;
        // The count is read before it rises, so the first staining hit splashes; with 3 hits per
        // splash it would be hits 1, 4 and 7.
        if (stainingHits++ % KetchupStain::hitsPerSplash == 0) {
            KetchupStain::Drop(*stains, from, ketchupColor, KetchupStain::hitSize);
        }
    }
    const bool killed = TakeDamage(damage, attackKind, tower, from, true, critical);
    // Die has filled corpse by the time TakeDamage returns true. The enemy itself is back in the
    // pool by then, so the blow goes to the rag-doll.
    if (RagdollView* fallen = killed ? corpse.Get() : nullptr) {
        fallen->Blow(from);
    }
    // Reached only by hits that landed, as a miss returns earlier.
    if (attackKind == AttackKind::Liquid) {
        ++status.dirtiness;
    }
    return killed;
}

bool EnemyView::TakeDamage(float damage, AttackKind attackKind, IDamageDealer* tower, glm::vec3 hitPosition,
                           bool motion, bool critical) {
    (void)hitPosition;
    if (!IsActive() || !status.alive()) {
        return false;
    }
    // Tolerance is looked up first, and a weakness counts only without one. Damage 30 becomes 15
    // at tolerance 2, or 45 at weakness 1.5.
    if (auto tolerance = masterRecord->tolerances.find(attackKind);
        tolerance != masterRecord->tolerances.end()) {
        damage /= tolerance->second;
        // A resisted hit shows no number and no reaction.
        motion = false;
        if (attackKind == AttackKind::Sharp) {
            Engine::SoundManager::Instance().PlayLocalSound("Tolerance_Sharp");
        }
    } else if (auto weakness = masterRecord->weaknesses.find(attackKind);
               weakness != masterRecord->weaknesses.end()) {
        damage *= weakness->second;
    }
    status.life -= damage;
    if (tower) {
        // Credits the scaled damage in full, even the part beyond the life that was left.
        tower->AddDealtDamage(damage);
    }
    const bool visible = damage > 0.0f && motion;
    if (visible) {
        // Sent before the kill is handled, so listeners hear of the last hit while the enemy is
        // still active.
        OnTakeDamage.OnNext(damage, critical);
    }
    if (!status.alive()) {
        // The cast drops the fraction: a bounty of 12.9 pays 12.
        return Killed(tower, static_cast<int>(bounty));
    }
    if (visible) {
        React(tower);
    }
    return false;
}

// The path for ailments: it scales damage through the record, starts no shake and adds nothing to
// a tower's dealt damage.
bool EnemyView::TakeDamage(float damage, AttackKind attackKind, IDamageDealer* tower, bool motion,
                           bool critical) {
    if (!IsActive() || !status.alive()) {
        return false;
    }
    const float scaled = masterRecord->ScaleDamage(attackKind, damage);
    status.life -= scaled;
    if (scaled > 0.0f && motion && masterRecord->tolerances.count(attackKind) == 0) {
        OnTakeDamage.OnNext(scaled, critical);
    }
    if (status.alive()) {
        return false;
    }
    // Ailments pay the bare bounty; below one coin's worth it pays one with that chance.
    const float bare = masterRecord->life * masterRecord->bountyBonus;
    // A bare bounty of 0.25 pays one coin on draws below 0.25 and otherwise nothing; 3.7 pays 3.
    const int payout = bare < 1.0f ? (Draw(host) < bare ? 1 : 0) : static_cast<int>(bare);
    return Killed(tower, payout);
}

bool EnemyView::Killed(IDamageDealer* tower, int payout) {
    (void)tower;
    if (masterRecord->reborn != EnemyKind::None && RebornCallback) {
        // The new route starts on the tile of the death and goes on with the waypoints still
        // ahead. An active enemy has at least one left, so the route meets SetCourseData's minimum
        // of two.
        RebornData reborn{masterRecord->reborn, {CurrentAddress()}, masterRecord->rebornNumber};
        const auto rest = RemainingRoute();
        reborn.route.insert(reborn.route.end(), rest.begin(), rest.end());
        RebornCallback(reborn);
    }
    if (KilledCallback) {
        KilledCallback(enemyKind, payout);
    }
    // Comes after both callbacks, because Die disposes the enemy and clears its host.
    Die();
    return true;
}

void EnemyView::Die() {
    if (OnDie) {
        // Moved out and cleared before the call, so a callback that leads back here can't run
        // twice, and one that sets a new OnDie doesn't have it wiped.
        auto callback = std::move(OnDie);
        OnDie = nullptr;
        callback();
    }
    isDead = true;
    walking = false;
    if (agent) {
        agent->SetEnabled(false);
    }
    if (auto* baked = BakedDisplay(body)) {
        baked->ChangeAnimation("Death");
    }
    const glm::vec3 position = transform().position();
    // Uses the engine's random and not the host's, so scattering coins takes no outcome value from
    // the battle.
    const glm::vec3 scatter(Engine::Random::Range(-0.3f, 0.3f), 0.0f, Engine::Random::Range(-0.3f, 0.3f));
    ShowEffect(enemyKind == EnemyKind::PiggyBank ? "MassCoin" : "Coin", position + scatter);
    if (!deathSound.empty()) {
        Engine::SoundManager::Instance().PlayLocalSound(deathSound);
    }
    if (stains) {
        KetchupStain::Drop(*stains, position, lastKetchup, KetchupStain::deathSize);
    }
    // A rag-doll leaves its body to fall apart on its own: the enemy is back in the pool at once, so
    // nothing of the battle waits on the fall.
    if (ragdollOnDeath && host) {
        RagdollView& fallen = RagdollView::Create(enemyKind, &host->EffectParent());
        fallen.Fall(transform(), despawnSound);
        corpse = fallen;
    } else {
        ShowEffect("Death", position);
    }
    // Must stay last: Dispose clears host, which the effects and the rag-doll above need.
    Dispose();
}

// The throw leaves half a second later; an enemy that died meanwhile, or a unit that is gone, drops it.
void EnemyView::Attack(Engine::Component& unit) {
    status.lastAttack = host ? host->GameNow() : Engine::Clock::Now();
    if (auto* baked = BakedDisplay(body)) {
        baked->ChangeAnimation("Attack");
    }
    // The unit is held through a Ref, so one destroyed during the delay reads as null at the
    // throw.
    DelayedCall(throwDelaySeconds, [this, target = Engine::Ref<Engine::Component>(unit)] {
        Engine::Component* live = target.Get();
        if (!live || !IsActive() || !host) {
            return;
        }
        // The aim is read as the throw leaves, not when the attack began. The cast throws if the
        // unit isn't an IEnemyAttackTarget.
        const glm::vec3 aim = dynamic_cast<IEnemyAttackTarget&>(*live).TargetPosition();
        EnemyProjectileView::Create("Fries", &host->EffectParent())
            .SetTargetPosition(transform().position(), aim, throwDistance);
    });
}

void EnemyView::ShowEffect(const std::string& key, glm::vec3 position) {
    if (host) {
        EffectView::Create(key, &host->EffectParent(), position);
    }
}

void EnemyView::EndFreezeEffect() {
    // Does nothing when no effect is held, so callers needn't know whether the enemy was frozen.
    if (EffectView* effect = freezeEffect.Get()) {
        effect->Dispose();
    }
    freezeEffect.Reset();
}

void EnemyView::React(IDamageDealer* tower) {
    (void)tower;
    if (body) {
        shake.Start();
    }
}

void EnemyView::SetDebuff(const DebuffData& debuff) {
    if (!IsActive()) {
        return;
    }
    const auto& resisted = masterRecord->resistance;
    if (std::find(resisted.begin(), resisted.end(), debuff.kind) != resisted.end()) {
        return;
    }
    const float factor = debuffs.Factor(debuff.kind);
    // The factor scales both time and strength: at 0.5, an ailment of 4 s and strength 2 is added
    // as 2 s and strength 1.
    const bool added =
        debuffs.Add(DebuffData{debuff.kind, debuff.lifetime * factor, debuff.strength * factor});
    if (added && (debuff.kind == DebuffKind::Freeze || actualSpeed <= 0.0f)) {
        // The spot TickAilments holds a frozen enemy to, so it has to be noted as the freeze
        // begins.
        originalPosition = transform().position();
        EndFreezeEffect();
        EffectView& effect = EffectView::Create("Freeze", &gameObject(), originalPosition);
        effect.transform().SetLocalPosition(glm::vec3(0.0f));
        effect.transform().SetLocalEulerAngles(glm::vec3(0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f));
        freezeEffect = effect;
    }
}

// status.life isn't touched: a new maximum counts from the next ResetStatus, so map effects have
// to come before SetCourseData. A new speed shows on the next walking step.
void EnemyView::ApplyMapStats(const EnemyMapStats& stats) {
    maxHealth = stats.maxHealth;
    maxSpeed = stats.maxSpeed;
    for (const auto& [kind, factor] : stats.ailmentFactors) {
        debuffs.SetFactor(kind, factor);
    }
}

void EnemyView::OnBuff(const StatusEffectData& data) {
    if (const auto* effect = dynamic_cast<const EnemyStatusEffectData*>(&data)) {
        // The effect changes a copy that starts with no ailment factors, so only the factors it
        // adds itself are written back.
        EnemyMapStats stats{maxHealth, maxSpeed, {}};
        effect->Buff(stats);
        ApplyMapStats(stats);
    }
}

void EnemyView::OnDebuff(const StatusEffectData& data) {
    if (const auto* effect = dynamic_cast<const EnemyStatusEffectData*>(&data)) {
        EnemyMapStats stats{maxHealth, maxSpeed, {}};
        effect->Debuff(stats);
        ApplyMapStats(stats);
    }
}

void EnemyView::Warp(int knockbackLevel) {
    if (!IsActive() || isAntiKnockback || isOverHead || trail.empty()) {
        return;
    }
    // With 10 points and level 3 the enemy lands on index 7. A level beyond the trail's length
    // gives a negative target and no knock-back.
    const int target = static_cast<int>(trail.size()) - std::max(knockbackLevel, 1);
    if (target < 0) {
        return;
    }
    const glm::vec3 landing = trail[static_cast<size_t>(target)];
    // The landing point is forgotten too: 7 points remain, and a following knock-back of level 1
    // lands on index 6, further back.
    trail.Truncate(static_cast<size_t>(target));
    if (agent) {
        // The agent is halted and switched off so that it doesn't steer against the tween moving
        // the same transform.
        agent->SetIsStopped(true);
        agent->SetEnabled(false);
    }
    isOverHead = true;
    ShowEffect("Warp", transform().position());
    Engine::Tween::Jump(transform(), landing, 3.0f, 1, 0.5f).OnComplete([this] {
        // Cleared before the check, so the flag doesn't stay set when the enemy died in the air.
        isOverHead = false;
        if (!IsActive() || !agent) {
            return;
        }
        ShowEffect("Warp", transform().position());
        agent->SetEnabled(true);
        agent->Warp(transform().position());
        agent->SetIsStopped(false);
        agent->ResetPath();
        // next didn't change in the jump, so the enemy heads for the same waypoint and doesn't
        // revisit those it had passed.
        agent->SetDestination(VectorExtensions::ToVector3InYPlaneScaled(route[next]));
    });
}

void EnemyView::AttachObjectToEnemey(Engine::GameObject& object) {
    // A crowd of stuck knives reads as none and would grow without end on a long-lived enemy: the
    // oldest makes way.
    if (attachedObjects.size() >= attachedAtOnce) {
        // Released before the erase, which drops the list's reference to it.
        Release(attachedObjects.front());
        attachedObjects.erase(attachedObjects.begin());
    }
    object.SetParent(&gameObject());
    attachedObjects.emplace_back(&object);
}

void EnemyView::ClearAttachedObject() {
    for (auto& object : attachedObjects) {
        Release(object);
    }
    attachedObjects.clear();
}

void EnemyView::Release(const Engine::Ref<Engine::GameObject>& object) {
    if (!object) {
        return;
    }
    // A pooled view that is handed out goes back through its own Dispose, so it can be used again.
    if (auto* pooled = object->GetComponent<ReusableView>(); pooled && pooled->IsHandedOut()) {
        pooled->Dispose();
    } else {
        Engine::GameObject::Destroy(object.Get());
    }
}

// The walk clip keeps pace with the agent.
void EnemyView::SetSpeed(float speed) {
    // The agent is used without a test here: StartWalking and FixedUpdate check it before they
    // call.
    agent->SetSpeed(speed);
    if (auto* baked = BakedDisplay(body)) {
        baked->SetFloat("WalkingSpeed", speed);
    }
}

void EnemyView::Dispose() {
    // Makes a second call harmless, for instance when a callback disposed the enemy before Die
    // reaches its own Dispose.
    if (!IsHandedOut()) {
        return;
    }
    walking = false;
    isOverHead = false;
    debuffs.Clear();
    EndFreezeEffect();
    if (agent) {
        agent->SetEnabled(false);
    }
    if (auto* baked = BakedDisplay(body)) {
        baked->ResetCR();
    }
    // Stuck shots go back to their pool with the enemy rather than idle on it until its next life.
    ClearAttachedObject();
    // Cleared once the clean-up is done; the delayed throw and ShowEffect test it and then do
    // nothing.
    host = nullptr;
    ReusableView::Dispose();
}

}  // namespace Project
