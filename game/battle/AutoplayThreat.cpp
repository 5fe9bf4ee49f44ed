/*
 * Turns the wave list into each enemy kind's share of the coming life, then rates units against
 * those shares. Read has to run first: it rebuilds the shares from scratch, and Camouflaged and
 * WeighedEffect only look at what it left. Enemy data is fetched from Master on each call rather
 * than kept.
 */
#include "game/battle/AutoplayThreat.h"

#include <algorithm>

#include "game/data/Master.h"
#include "game/data/TowerFamily.h"
#include "game/data/TowerMaster.h"
#include "game/stages/IntervalData.h"
#include "game/stages/WaveGroupData.h"

namespace Project {

namespace {
// A split kind's children are life to break too; the depth guards against data that loops.
float LifeWithChildren(const EnemyMaster& enemy, int depth = 0) {
    // An enemy of life 10 that splits into two of life 5 counts as 10 + 2 * 5 = 20. A reborn kind
    // with a number below 1 still counts as one child.
    float life = enemy.life;
    if (enemy.reborn != EnemyKind::None && depth < 4) {
        if (const auto child = Master::GetEnemyMaster(enemy.reborn)) {
            life += static_cast<float>(std::max(enemy.rebornNumber, 1)) * LifeWithChildren(*child, depth + 1);
        }
    }
    return life;
}
}  // namespace

void AutoplayThreat::Read(const WaveList& waves, int first, int count) {
    shares.clear();
    int wave = 0;
    float total = 0.0f;
    for (const auto& entry : waves) {
        // Intervals separate the waves, so groups before the first interval belong to wave 0.
        if (dynamic_cast<const IntervalData*>(entry.get())) {
            ++wave;
            continue;
        }
        const auto* group = dynamic_cast<const WaveGroupData*>(entry.get());
        if (!group || wave < first || wave >= first + count) {
            continue;
        }
        // With first = 3, wave 3 weighs 1, wave 4 a half and wave 5 a third.
        const float weight = 1.0f / static_cast<float>(1 + wave - first);
        for (const WaveEnemyInfo& info : group->waveEnemies) {
            if (const auto master = Master::GetEnemyMaster(info.kind)) {
                const float life = weight * static_cast<float>(info.amount) * LifeWithChildren(*master);
                shares[info.kind] += life;
                total += life;
            }
        }
    }
    for (auto& [kind, share] : shares) {
        // The floor keeps the division defined when the listed enemies have no life at all; their
        // shares then stay 0.
        share /= std::max(total, 1e-6f);
    }
}

float AutoplayThreat::Camouflaged() const {
    float camo = 0.0f;
    for (const auto& [kind, share] : shares) {
        const auto master = Master::GetEnemyMaster(kind);
        camo += master && master->camo ? share : 0.0f;
    }
    return camo;
}

float AutoplayThreat::Effect(TowerKind unit, const EnemyMaster& enemy) {
    const auto* master = dynamic_cast<const TowerMaster*>(&Master::GetITowerMaster(unit));
    if (!master) {
        return 0.0f;
    }
    const auto& only = enemy.mustAttackedByTowers;
    const auto family = TowerBasicKindOf(unit);
    // An empty list lets any unit attack. Otherwise a unit without a basic family is turned away
    // along with the families not listed.
    if (!only.empty() && (!family || std::find(only.begin(), only.end(), *family) == only.end())) {
        return 0.0f;
    }
    if (enemy.camo && !master->GetAttributes({}).canDetectCamo) {
        return 0.0f;
    }
    return enemy.ScaleDamage(master->attackKind, 1.0f);
}

float AutoplayThreat::WeighedEffect(TowerKind unit, const std::map<EnemyKind, float>& scarcity) const {
    // With nothing to weigh against, units stay at a neutral 1 instead of dropping to 0.
    if (shares.empty()) {
        return 1.0f;
    }
    float effect = 0.0f;
    for (const auto& [kind, share] : shares) {
        const auto master = Master::GetEnemyMaster(kind);
        if (!master) {
            continue;
        }
        const auto scarce = scarcity.find(kind);
        // Scarcity can lift the sum above 1: a share of 0.75 hit in full at scarcity 2 adds 1.5.
        effect += share * Effect(unit, *master) * (scarce == scarcity.end() ? 1.0f : scarce->second);
    }
    return effect;
}

}  // namespace Project
