/*
 * Builds the record the game works with from an EnemyInfo and answers two questions about it: the
 * colour of its rank and the damage it takes. The constructor turns the factor lists into maps, so
 * that ScaleDamage can look up an attack kind directly.
 */
#include "game/data/EnemyMaster.h"

#include <array>
#include <string_view>

namespace Project {
namespace {

// In rank order, starting with rank 1. The array's size is also the upper rank limit in
// GetTierColor.
constexpr std::array<std::string_view, 7> tierColors{"#B9C9DB", "#2ECF35", "#0076FF", "#A05FFF",
                                                     "#FF5151", "#FFFC34", "#3BEFFF"};

// An attack kind named twice keeps its first factor.
std::map<AttackKind, float> ToDictionary(const std::vector<AttackKindToFloat>& factors) {
    std::map<AttackKind, float> dictionary;
    for (const AttackKindToFloat& factor : factors) {
        dictionary.emplace(factor.attackKind, factor.convertValue);
    }
    return dictionary;
}

}  // namespace

// minDistance, maxQuantity, wave, interval and rarity have no counterpart in EnemyInfo and keep
// their initial values.
EnemyMaster::EnemyMaster(const EnemyInfo& info, bool normalList) {
    tolerances = ToDictionary(info.tolerances);
    weaknesses = ToDictionary(info.weaknesses);
    kind = info.kind;
    name = info.name;
    life = info.life;
    speed = info.speed;
    knownByDefault = info.knownByDefault;
    camo = info.camo;
    attackable = info.attackable;
    attackCooldown = info.attackCooldown;
    penalty = info.penalty;
    bountyBonus = info.bountyBonus;
    missRate = info.missRate;
    randomX = info.randomX;
    randomY = info.randomY;
    targetHeight = info.targetHeight;
    reborn = info.reborn;
    rebornNumber = info.rebornNumber;
    resistance = info.resistance;
    mustAttackedByTowers = info.mustAttackedByTowers;
    if (normalList) {
        rank = info.powerRank;
        isAntiKnockback = info.antiKnockBack;
    }
}

Engine::Color EnemyMaster::GetTierColor() const {
    // The check protects the index below: rank 1 reads element 0 and rank 7 element 6, while 0 or
    // 8 would fall outside the array.
    if (rank < 1 || rank > static_cast<int>(tierColors.size())) {
        return Engine::Color::white();
    }
    return Engine::TryParseHtmlString(tierColors[rank - 1]).value_or(Engine::Color::white());
}

float EnemyMaster::ScaleDamage(AttackKind attackKind, float damage) const {
    // With damage 100, a tolerance of 2 gives 50 and a weakness of 1.5 gives 150. If both are
    // present the result is 50, as the weakness is never reached.
    if (auto tolerance = tolerances.find(attackKind); tolerance != tolerances.end()) {
        return damage / tolerance->second;
    }
    if (auto weakness = weaknesses.find(attackKind); weakness != weaknesses.end()) {
        return damage * weakness->second;
    }
    return damage;
}

}  // namespace Project
