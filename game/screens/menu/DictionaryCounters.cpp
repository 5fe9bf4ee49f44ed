/*
 * Turns master data into the short counter texts of the dictionary pages. Counters picks the text
 * by the concrete type of the master and, for a tower, passes the enemies from KnownEnemies to
 * TowerCounters. EnemyCounters works the other way round and asks the two family queries who can
 * see or reach the enemy. Both queries walk Families, which groups the towers by their root afresh
 * on each call. Lines are built with a trailing newline, and the last one is removed at the end.
 */
#include "game/screens/menu/DictionaryCounters.h"

#include <algorithm>
#include <utility>

#include "game/data/EnumText.h"
#include "game/data/Master.h"
#include "game/data/TowerFamily.h"
#include "game/progress/DataManager.h"
#include "game/progress/LocalData.h"
#include "game/screens/menu/DictionaryCard.h"

namespace Project {
namespace {

// Caps the good and the poor list separately, so a unit's page names at most eight enemies.
constexpr size_t kMostNamed = 4;

using Scaled = std::vector<std::pair<AttackKind, float>>;

// Strongest first; equal values keep the attack kinds' order.
Scaled Strongest(const std::map<AttackKind, float>& values) {
    Scaled sorted(values.begin(), values.end());
    // The map yields its entries in key order, and a stable sort keeps that order between equal
    // values, so the text doesn't change from run to run.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

std::string Times(float factor) {
    std::string text = "x";
    text.append(DictionaryCard::DefaultFloat(factor));
    return text;
}

// One name stands alone, two give "A and B", three give "A, B and C". An empty list gives an empty
// string, so callers check for that before building a sentence.
std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text.append(i + 1 == names.size() ? " and " : ", ");
        }
        text.append(names[i]);
    }
    return text;
}

// Base units in the data's order, each with every kind of its tree.
std::vector<std::pair<const TowerMaster*, std::vector<const TowerMaster*>>> Families() {
    // Families appear in the order in which their first unblocked member turns up in the data. The
    // pointers refer to the masters themselves; nothing is copied.
    std::vector<std::pair<const TowerMaster*, std::vector<const TowerMaster*>>> families;
    for (const ITowerMaster* master : Master::GetTowerMasters()) {
        const auto* tower = dynamic_cast<const TowerMaster*>(master);
        // Other kinds of ITowerMaster and blocked towers never become members. A blocked root can
        // still head a family when one of its upgrades isn't blocked, since the root is looked up
        // separately below.
        if (!tower || Master::IsBlockedTower(tower->kind)) {
            continue;
        }
        const TowerKind root = Master::GetRootTower(tower->kind);
        auto family = std::find_if(families.begin(), families.end(),
                                   [root](const auto& entry) { return entry.first->kind == root; });
        if (family == families.end()) {
            const auto* rootMaster = dynamic_cast<const TowerMaster*>(&Master::GetITowerMaster(root));
            if (!rootMaster) {
                continue;
            }
            families.push_back({rootMaster, {}});
            // push_back may move the vector's storage and leave `family` invalid, so it is set
            // again to the new last entry.
            family = families.end() - 1;
        }
        family->second.push_back(tower);
    }
    return families;
}

// Attack kinds are compared as bit masks: 6 and 2 share a bit and hit, 4 and 3 share none. A kind
// with value 0 hits nothing.
bool Hits(AttackKind attack, AttackKind kind) {
    return (static_cast<int>(attack) & static_cast<int>(kind)) != 0;
}

}  // namespace

std::vector<std::string> DictionaryCounters::FamiliesSeeingCamo() {
    std::vector<std::string> names;
    for (const auto& [root, kinds] : Families()) {
        const bool base = root->baseAttributes.canDetectCamo;
        // Finds the first member in data order that detects camo. It is named only when the base
        // unit can't detect camo itself, as in "Base (as Upgrade)".
        auto upgrade = std::find_if(kinds.begin(), kinds.end(), [](const TowerMaster* kind) {
            return kind->baseAttributes.canDetectCamo;
        });
        if (base) {
            names.push_back(root->name);
        } else if (upgrade != kinds.end()) {
            names.push_back(root->name + " (as " + (*upgrade)->name + ")");
        }
    }
    return names;
}

std::vector<std::string> DictionaryCounters::FamiliesReaching(const EnemyMaster& enemy) {
    std::vector<std::string> names;
    for (const auto& [root, kinds] : Families()) {
        const auto basic = TowerBasicKindOf(root->kind);
        // An empty list means that the enemy sets no restriction, so every family is returned.
        // Otherwise the root needs a basic kind that is on the list; a root without one is left
        // out.
        if (enemy.mustAttackedByTowers.empty() ||
            (basic && std::find(enemy.mustAttackedByTowers.begin(), enemy.mustAttackedByTowers.end(),
                                *basic) != enemy.mustAttackedByTowers.end())) {
            names.push_back(root->name);
        }
    }
    return names;
}

std::string DictionaryCounters::EnemyCounters(const EnemyMaster& enemy) {
    std::string text;
    if (!enemy.tolerances.empty()) {
        std::vector<std::string> kinds;
        for (const auto& [kind, factor] : Strongest(enemy.tolerances)) {
            // A tolerance is shown as its inverse: a factor of 4 reads "x0.25". The largest factor
            // comes first, so the damage that is reduced most leads the line.
            kinds.push_back(EnumToString(kind) + " (" + Times(1.0f / factor) + ")");
        }
        text += "Shrugs off " + Join(kinds) + " attacks.\n";
    }
    Scaled weak;
    for (const auto& entry : Strongest(enemy.weaknesses)) {
        // A tolerance of the same kind wins over the weakness.
        if (!enemy.tolerances.contains(entry.first)) {
            weak.push_back(entry);
        }
    }
    if (!weak.empty()) {
        std::vector<std::string> kinds;
        for (const auto& [kind, factor] : weak) {
            // `weak` is sorted, so its front holds the largest factor. Weaknesses of 2, 2 and 1.5
            // name the first two kinds with "x2" and drop the third. Exact comparison works here
            // because the values are unchanged copies.
            if (factor == weak.front().second) {
                kinds.push_back(EnumToString(kind));
            }
        }
        text += "Hurt most by " + Join(kinds) + " attacks (" + Times(weak.front().second) + ").\n";
    }
    // Tests the filtered `weak` list, not the enemy's raw weaknesses.
    if (enemy.tolerances.empty() && weak.empty()) {
        text += "Every kind of attack hurts it alike.\n";
    }
    if (enemy.camo) {
        const auto seeing = FamiliesSeeingCamo();
        text += seeing.empty() ? std::string("Camouflaged: no unit sees it.\n")
                               : "Camouflaged: only " + Join(seeing) + " can see it.\n";
    }
    if (!enemy.mustAttackedByTowers.empty()) {
        const auto reaching = FamiliesReaching(enemy);
        text += reaching.empty() ? std::string("Flying: no unit reaches it.\n")
                                 : "Flying: only " + Join(reaching) + " can reach it.\n";
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

std::string DictionaryCounters::TowerCounters(
    const TowerMaster& tower, const std::vector<std::shared_ptr<const EnemyMaster>>& knownEnemies) {
    const std::string attack = EnumToString(tower.attackKind);
    std::string text = "Deals " + attack + " damage.\n";
    std::vector<std::pair<std::string, float>> good;
    std::vector<std::string> poor;
    // Sorts each known enemy into good, poor or neither. A tolerance to any part of the tower's
    // attack makes it poor, whatever its weaknesses are; otherwise the largest matching weakness
    // counts, and only above 1.
    for (const auto& enemy : knownEnemies) {
        bool tolerant = false;
        for (const auto& [kind, factor] : enemy->tolerances) {
            tolerant = tolerant || Hits(tower.attackKind, kind);
        }
        float best = 0.0f;
        for (const auto& [kind, factor] : enemy->weaknesses) {
            if (Hits(tower.attackKind, kind)) {
                best = std::max(best, factor);
            }
        }
        if (tolerant) {
            poor.push_back(enemy->name);
        } else if (best > 1.0f) {
            good.emplace_back(enemy->name, best);
        }
    }
    // Sorting before the cut keeps the four strongest matches, with ties in the order of
    // `knownEnemies`. `poor` carries no factor, so its first four in that order are kept.
    std::stable_sort(good.begin(), good.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> goodNames;
    for (size_t i = 0; i < good.size() && i < kMostNamed; ++i) {
        goodNames.push_back(good[i].first);
    }
    poor.resize(std::min(poor.size(), kMostNamed));
    // With no good match among the known enemies, the line falls back to naming the attack kind,
    // so it gives no unmet enemy away.
    text += goodNames.empty() ? "Good against enemies weak to " + attack + " attacks.\n"
                              : "Good against " + Join(goodNames) + ".\n";
    if (!poor.empty()) {
        text += "Weak against " + Join(poor) + ".\n";
    }
    if (tower.baseAttributes.canDetectCamo) {
        text += "Sees camouflaged enemies.\n";
    }
    if (tower.baseAttributes.canIgnoreWall) {
        text += "Shoots over walls.\n";
    }
    const auto basic = TowerBasicKindOf(tower.kind);
    // Looks through all enemy masters, not just the known ones, so this line doesn't depend on the
    // player's records. One match is enough, and the break keeps the line from repeating.
    for (const auto& enemy : Master::GetEnemyMasters()) {
        const auto& reach = enemy->mustAttackedByTowers;
        if (basic && std::find(reach.begin(), reach.end(), *basic) != reach.end()) {
            text += "Reaches flying enemies.\n";
            break;
        }
    }
    // `text` always holds at least the damage line, so there is a final newline to remove.
    text.pop_back();
    return text;
}

std::string DictionaryCounters::Counters(const ITowerMaster& master) {
    if (const auto* tower = dynamic_cast<const TowerMaster*>(&master)) {
        return TowerCounters(*tower, KnownEnemies());
    }
    if (const auto* supporter = dynamic_cast<const SupporterMaster*>(&master)) {
        return "Earns " + std::to_string(supporter->earnings) + " coins at each harvest.\nDoes not fight.";
    }
    return "Does not fight.";
}

// The saved records hold kinds as strings; Master turns them into masters.
std::vector<std::shared_ptr<const EnemyMaster>> DictionaryCounters::KnownEnemies() {
    std::vector<std::string> recorded;
    for (const auto& record : DataManager<LocalData>::Data().enemyRecords) {
        recorded.push_back(record.enemyKind);
    }
    return Master::GetKnownEnemyMasters(recorded);
}

}  // namespace Project
