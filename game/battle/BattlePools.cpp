#include "game/battle/BattlePools.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/resources/Templates.h"
#include "game/battle/GameView.h"
#include "game/data/Master.h"
#include "game/data/TowerFamily.h"
#include "game/enemies/DamageTextView.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyProjectileView.h"
#include "game/enemies/EnemyStatusView.h"
#include "game/enemies/EnemyView.h"
#include "game/enemies/RagdollView.h"
#include "game/pool/ReusablePool.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGroupData.h"
#include "game/towers/AreaHitterView.h"
#include "game/towers/FragmentView.h"
#include "game/towers/HitterView.h"
#include "game/towers/ProjectileView.h"
#include "game/towers/ProjectileView_Knife.h"
#include "game/towers/SweepView.h"

namespace Project {

namespace {
// Splits and rebirths nest only a few deep in the data; the bound only stops a loop in bad data.
constexpr int rebornDepth = 8;
// Numbers rising over one enemy at a time, on average over a crowd under fire.
constexpr size_t textsPerEnemy = 2;
// Knives left stuck in one enemy at a time, on average.
constexpr size_t knivesPerEnemy = 2;
constexpr size_t unlimited = std::numeric_limits<size_t>::max();

std::string Effect(const char* name) {
    return std::string(EffectView::prefabPrefix) + name;
}

std::string Shot(const char* name) {
    return std::string(ProjectileView::prefabPrefix) + name;
}

// What one unit of a family has in play at once: its shots in the air and its sweeps and blasts.
struct FamilyShots {
    TowerBasicKind family;
    std::vector<std::pair<std::string, size_t>> perUnit;
};

const std::vector<FamilyShots>& ShotsOfFamilies() {
    const std::pair<std::string, size_t> sweep{HitterView::prefabPath, 1};
    const std::pair<std::string, size_t> blast{AreaHitterView::prefabPath, 1};
    static const std::vector<FamilyShots> table{
        {TowerBasicKind::Warrior, {{Shot("Knife"), 2}, {Shot("Knife2"), 2}, sweep}},
        {TowerBasicKind::Hammerer, {sweep}},
        {TowerBasicKind::Cannon, {{Shot("Shell"), 2}, {Shot("Bullet"), 2}, sweep}},
        {TowerBasicKind::Gluer, {{Shot("Bullet"), 2}}},
        {TowerBasicKind::Sniper, {{Shot("Bullet"), 2}}},
        {TowerBasicKind::Sprinkler, {blast}},
        {TowerBasicKind::Mortar, {{Shot("Toast"), 2}, {Shot("Toast_Large"), 2}}},
        {TowerBasicKind::Freezer, {sweep}},
        {TowerBasicKind::Magician, {sweep}},
        {TowerBasicKind::Dancer, {sweep}},
        {TowerBasicKind::MachineGun, {{Shot("Bullet"), 6}}},
        {TowerBasicKind::HyperCannon, {sweep}},
    };
    return table;
}

size_t Add(size_t a, size_t b) {
    return a > unlimited - b ? unlimited : a + b;
}

// Every enemy of a wave and those it splits into when it dies.
void Count(std::map<EnemyKind, size_t>& wave, EnemyKind kind, size_t amount, int depth) {
    wave[kind] += amount;
    const auto master = Master::GetEnemyMaster(kind);
    if (master && master->reborn != EnemyKind::None && master->rebornNumber > 0 && depth < rebornDepth) {
        Count(wave, master->reborn, amount * static_cast<size_t>(master->rebornNumber), depth + 1);
    }
}

void PlanEnemies(BattlePools::Plan& plan, const WaveList& waves) {
    std::map<EnemyKind, size_t> wave;
    const auto close = [&] {
        size_t total = 0;
        for (const auto& [kind, count] : wave) {
            plan.enemies[kind] = std::max(plan.enemies[kind], count);
            total += count;
        }
        plan.peakEnemies = std::max(plan.peakEnemies, total);
        wave.clear();
    };
    for (const auto& entry : waves) {
        if (dynamic_cast<const IntervalData*>(entry.get())) {
            close();
        } else if (const auto* group = dynamic_cast<const WaveGroupData*>(entry.get())) {
            for (const WaveEnemyInfo& info : group->waveEnemies) {
                Count(wave, info.kind, static_cast<size_t>(std::max(info.amount, 0)), 0);
            }
        }
    }
    close();
}

// Units of each family the player can have at once: their stock (negative: any number), never
// more than the board has foundations.
std::map<TowerBasicKind, size_t> UnitsByFamily(const GameContext& context, size_t foundations) {
    std::map<TowerBasicKind, size_t> units;
    for (const TowerStockData& stock : context.availableTowers) {
        if (auto family = TowerBasicKindOf(stock.towerKind)) {
            const size_t count = stock.quantity < 0 ? unlimited : static_cast<size_t>(stock.quantity);
            units[*family] = std::min(Add(units[*family], count), foundations);
        }
    }
    return units;
}

void PlanShots(BattlePools::Plan& plan, const GameContext& context, size_t foundations) {
    const auto units = UnitsByFamily(context, foundations);
    // Units sharing a shot share its pool, but the board holds only so many of them.
    std::map<std::string, std::pair<size_t, size_t>> shooters;  // key -> units, most per unit
    size_t allUnits = 0;
    for (const FamilyShots& shots : ShotsOfFamilies()) {
        auto found = units.find(shots.family);
        if (found == units.end() || found->second == 0) {
            continue;
        }
        for (const auto& [key, perUnit] : shots.perUnit) {
            auto& [count, most] = shooters[key];
            count = std::min(Add(count, found->second), foundations);
            most = std::max(most, perUnit);
        }
    }
    for (const auto& [family, count] : units) {
        allUnits = std::min(Add(allUnits, count), foundations);
    }
    for (const auto& [key, shooter] : shooters) {
        plan.views[key] = shooter.first * shooter.second;
    }
    // A hit can blast around it, whatever the family.
    plan.views[AreaHitterView::prefabPath] = std::max(plan.views[AreaHitterView::prefabPath], allUnits);
    if (units.count(TowerBasicKind::Warrior)) {
        plan.views[ProjectileView_Knife::stuckKnife] = plan.peakEnemies * knivesPerEnemy;
    }
    if (units.count(TowerBasicKind::Freezer)) {
        plan.views[Effect("Freeze")] = plan.peakEnemies;
    }
    // Thrown fries stun units.
    size_t throwers = 0;
    for (const auto& [kind, count] : plan.enemies) {
        const auto master = Master::GetEnemyMaster(kind);
        if (master && master->attackable) {
            throwers += count;
        }
    }
    if (throwers > 0) {
        plan.views[std::string(EnemyProjectileView::prefabPrefix) + "Fries"] = throwers;
        plan.views[Effect("Stun")] = allUnits;
    }
}
}  // namespace

BattlePools::Plan BattlePools::PlanFor(const WaveList& waves, const GameContext& context,
                                       size_t foundations) {
    Plan plan;
    PlanEnemies(plan, waves);
    const size_t peak = plan.peakEnemies;
    plan.views[EnemyStatusView::prefabPath] = peak;
    plan.views[DamageTextView::prefabPath] = peak * textsPerEnemy;
    plan.views[Effect("Coin")] = peak;
    plan.views[Effect("Death")] = peak;
    if (auto piggies = plan.enemies.find(EnemyKind::PiggyBank); piggies != plan.enemies.end()) {
        plan.views[Effect("MassCoin")] = piggies->second;
    }
    PlanShots(plan, context, foundations);
    // Each sweep and blast shows a picture of its own.
    plan.views[SweepView::prefabPath] = plan.views[HitterView::prefabPath];
    plan.views[std::string(FragmentView::prefabPrefix) + "Splash"] = plan.views[AreaHitterView::prefabPath];
    std::erase_if(plan.views, [](const auto& entry) { return entry.second == 0; });
    return plan;
}

void BattlePools::Prewarm(GameView& battle) {
    const Plan plan = PlanFor(battle.Waves(), battle.Context(), battle.Terrain().foundations.size());
    battle.Enemies().Reserve(plan.peakEnemies);
    // Enemies themselves are built as they first spawn: which enemy a shot finds first follows the
    // order their colliders were made in, so building them ahead would change how a battle plays.
    for (const auto& [kind, count] : plan.enemies) {
        RagdollView::Prewarm(kind, count);
    }
    for (const auto& [key, count] : plan.views) {
        // Pictures a battle can do without are left out when their template is.
        const bool optional = key == SweepView::prefabPath || key.starts_with(FragmentView::prefabPrefix);
        if (!optional || Engine::Templates::Exists(key)) {
            ReusablePool::Prewarm(key, count);
        }
    }
}

}  // namespace Project
