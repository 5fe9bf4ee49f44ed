#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/data/AttackKind.h"
#include "game/data/DebuffKind.h"
#include "game/data/EnemyInfo.h"
#include "game/data/EnemyKind.h"
#include "game/data/Range.h"
#include "game/data/TowerBasicKind.h"

namespace Project {

// The master record of one enemy kind; read-only once loaded.
class EnemyMaster {
public:
    EnemyMaster() = default;
    // The doll list keeps rank 1 and knock-back; only the normal list takes them from the asset.
    EnemyMaster(const EnemyInfo& info, bool normalList);

    EnemyKind kind = EnemyKind::None;
    std::string name;
    bool knownByDefault = false;
    bool camo = false;
    bool attackable = false;
    bool isAntiKnockback = false;
    float attackCooldown = 0.0f;
    int penalty = 1;
    float bountyBonus = 1.0f;
    float life = 0.0f;
    float speed = 0.0f;
    float missRate = 0.0f;
    float randomX = 0.0f;
    float randomY = 0.0f;
    float minDistance = 0.0f;
    float targetHeight = 1.0f;
    EnemyKind reborn = EnemyKind::None;
    int rebornNumber = 0;
    int maxQuantity = 0;
    std::map<AttackKind, float> weaknesses;
    std::map<AttackKind, float> tolerances;
    std::vector<DebuffKind> resistance;
    std::optional<Range> wave;
    std::optional<Range> interval;
    float rarity = 1.0f;
    int rank = 1;
    std::vector<TowerBasicKind> mustAttackedByTowers;

    int GetRank() const { return rank; }
    // Tier colour of the rank; white outside 1 to 7.
    Engine::Color GetTierColor() const;
    // Damage of this attack kind after tolerance (divides; wins over weakness) or weakness (multiplies).
    float ScaleDamage(AttackKind attackKind, float damage) const;
};

}  // namespace Project
