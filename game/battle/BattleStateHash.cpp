/*
 * Reduces a battle to a short text that is equal for equal states. Pieces collects the enemies and
 * units as sorted rows of whole numbers; Of feeds them to the hash after the battle's own figures,
 * and Describe prints the same values as text. A value added to one of the two has to be added to
 * the other, or a difference in the hash would not show in the text.
 */
#include "game/battle/BattleStateHash.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/GameView.h"
#include "game/data/EnumText.h"
#include "game/enemies/EnemyView.h"
#include "game/towers/IDeployableView.h"

namespace Project {

namespace {
// Rounds to the nearest whole step, halves away from zero: 1.234 becomes 123, and -0.125 becomes
// -13.
long long Quantised(float value) {
    return std::llround(static_cast<double>(value) * BattleStateHash::quantum);
}

// Family (0 enemy, 1 unit), kind, x, z, life (a unit's kills): sorted, so the board's order does not count.
using Piece = std::tuple<int, int, long long, long long, long long>;

std::vector<Piece> Pieces(const GameView& battle) {
    std::vector<Piece> pieces;
    // Enemies and units stand directly under the battle.
    for (const auto& child : battle.gameObject().children()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        const glm::vec3 at = child->transform().position();
        if (const auto* enemy = child->GetComponent<EnemyView>()) {
            // An enemy that is not active gives no row, and the `continue` below also keeps it
            // from being searched as a unit.
            if (enemy->IsActive()) {
                pieces.emplace_back(0, static_cast<int>(enemy->Kind()), Quantised(at.x), Quantised(at.z),
                                    Quantised(enemy->Status().life));
            }
            continue;
        }
        // A unit has no life; its kills stand in for what it has done.
        for (const auto& component : child->components()) {
            // Units are known only by their interface, so each component is tried; the first match
            // ends the search and one object gives at most one row.
            if (const auto* unit = dynamic_cast<const IDeployableView*>(component.get())) {
                pieces.emplace_back(1, static_cast<int>(unit->master().kind), Quantised(at.x),
                                    Quantised(at.z), unit->towerData().killCount);
                break;
            }
        }
    }
    // Rows compare field by field from the left, so enemies come before units. Rows that tie are
    // equal in every field, so their order cannot matter.
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

struct Fnv {
    std::uint64_t value = 14695981039346656037ull;
    void Add(long long number) {
        // Takes the number as eight bytes, lowest first, whatever the machine's byte order: 258
        // goes in as 2, 1 and six zeros. The multiplication is meant to wrap around at 64 bits.
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<std::uint64_t>(number >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
};
}  // namespace

std::string BattleStateHash::Describe(const GameView& battle) {
    std::string text = "state " + EnumToString(battle.State.Value()) + "\nlives " +
                       std::to_string(battle.Life.Value()) + "\ncoins " +
                       std::to_string(battle.Money.Value()) + "\nwave " +
                       std::to_string(battle.WaveIndex.Value()) + "\n";
    for (const auto& [family, kind, x, z, life] : Pieces(battle)) {
        text += (family == 0 ? "enemy " + EnumToString(static_cast<EnemyKind>(kind))
                             : "unit " + EnumToString(static_cast<TowerKind>(kind))) +
                " " + std::to_string(x) + " " + std::to_string(z) + " " + std::to_string(life) + "\n";
    }
    return text;
}

std::string BattleStateHash::Of(const GameView& battle) {
    Fnv hash;
    // The order of these calls is part of the result: swapping two of them changes the hash, and
    // recordings saved before would no longer match.
    hash.Add(static_cast<long long>(battle.State.Value()));
    hash.Add(battle.Life.Value());
    hash.Add(battle.Money.Value());
    hash.Add(battle.WaveIndex.Value());
    for (const auto& [family, kind, x, z, life] : Pieces(battle)) {
        for (long long number : {static_cast<long long>(family), static_cast<long long>(kind), x, z, life}) {
            hash.Add(number);
        }
    }
    return Hex(hash.value);
}

std::string BattleStateHash::Hex(std::uint64_t value) {
    static const char* digits = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right and leaves leading zeros in place, so 255 gives fourteen zeros and
    // "ff".
    for (int i = 15; i >= 0; --i) {
        text[static_cast<size_t>(i)] = digits[value & 0xF];
        value >>= 4;
    }
    return text;
}

}  // namespace Project
