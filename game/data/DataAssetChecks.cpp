/*
 * Finds mistakes that a readable asset can still hold: doubled or missing records, numbers out of
 * range, and links that lead nowhere or loop. CheckDataAssets loads each asset and hands it to its
 * dataset function, which reads it through a DataReader bound to the report and then checks the
 * result. Reading and checking share that reader, so their problems land in one report under the
 * same asset path. The reader collects problems instead of throwing, so the checks also meet
 * records whose kind is no member and must cope with them.
 */
#include "game/data/DataAssetChecks.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/resources/Resources.h"
#include "game/data/DataReader.h"
#include "game/data/EnemyDataset.h"
#include "game/data/MapStatusEffectDataset.h"
#include "game/data/TowerDataset.h"

namespace Project {
namespace {

// The short %g form for messages: 1.5 prints as 1.5, where std::to_string would give 1.500000.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Same shape as DataReader::Where, so problems found while reading and problems found here can be
// matched by record.
std::string Label(std::string_view list, size_t index, const std::string& kind) {
    return std::string(list) + "[" + std::to_string(index) + "] " + kind;
}

// Where each kind is authored; the first record of a kind is the one the game uses.
struct TowerIndex {
    std::map<TowerKind, std::string> where;
    // Filled together with `where`, so a kind listed here also has a label there.
    std::map<TowerKind, std::vector<TowerKind>> successors;
};

TowerIndex IndexTowers(const TowerDataset& dataset, DataReader& reader) {
    TowerIndex index;
    auto add = [&](TowerKind kind, const std::string& label, const std::vector<TowerKind>& successors) {
        // A value that is no member, such as the -1 from DataReader::Key, stays out; otherwise two
        // unreadable records would count as duplicates of each other.
        if (!EnumName(kind)) {
            return;
        }
        // emplace leaves an existing entry alone, so the first label survives for the message, and
        // the return keeps the later record's successors out of the index.
        if (!index.where.emplace(kind, label).second) {
            reader.Problem(label,
                           "second record of " + EnumToString(kind) + " (first: " + index.where[kind] + ")");
            return;
        }
        index.successors[kind] = successors;
    };
    for (auto [field, list] : TowerUnitLists) {
        const auto& infos = dataset.*list;
        for (size_t i = 0; i < infos.size(); ++i) {
            add(infos[i].kind, Label(field, i, EnumToString(infos[i].kind)), infos[i].successors);
        }
    }
    for (size_t i = 0; i < dataset.supporters_Farm.size(); ++i) {
        const SuppporterInfo& info = dataset.supporters_Farm[i];
        add(info.kind, Label("supporters_Farm", i, EnumToString(info.kind)), info.successors);
    }
    return index;
}

// Three passes: each successor needs a record, no path may loop, and no kind may hang below two
// base kinds. Loops need their own pass because the kinds of a closed ring all have predecessors,
// while the last pass starts only from kinds without one.
void CheckUpgradeTrees(const TowerIndex& index, DataReader& reader) {
    std::map<TowerKind, int> predecessors;
    for (const auto& [kind, successors] : index.successors) {
        for (TowerKind successor : successors) {
            if (!index.where.contains(successor)) {
                reader.Problem(index.where.at(kind),
                               "successor " + EnumToString(successor) + " has no record");
            }
            ++predecessors[successor];
        }
    }
    // Depth-first walk: a successor still on the path closes a cycle.
    std::set<TowerKind> done;
    // The kinds from the start of the walk to the current one. With A to B and B to A, the walk
    // reaches B with the path A, B, finds A on it and reports the loop on B.
    std::vector<TowerKind> path;
    std::function<void(TowerKind)> walk = [&](TowerKind kind) {
        path.push_back(kind);
        auto found = index.successors.find(kind);
        if (found != index.successors.end()) {
            for (TowerKind successor : found->second) {
                // Tested before `done`: a kind on the path is not in `done` yet, so that test
                // alone would walk it again without end.
                if (std::find(path.begin(), path.end(), successor) != path.end()) {
                    reader.Problem(index.where.at(kind), "successor " + EnumToString(successor) +
                                                             " leads back to itself: the upgrade path loops");
                } else if (!done.contains(successor)) {
                    walk(successor);
                }
            }
        }
        path.pop_back();
        done.insert(kind);
    };
    // Starts from each kind not walked so far, not just from base kinds, so that a closed ring is
    // entered too.
    for (const auto& [kind, label] : index.where) {
        if (!done.contains(kind)) {
            walk(kind);
        }
    }
    // Every kind belongs to one tree: it must not be reachable from two base kinds.
    std::map<TowerKind, TowerKind> rootOf;
    for (const auto& [root, label] : index.where) {
        if (predecessors.contains(root)) {
            continue;
        }
        // Fresh for each root, while rootOf lasts across them. Branches may meet again within one
        // tree: with A to B and C, and both to D, D is visited once and not reported.
        std::set<TowerKind> seen{root};
        std::vector<TowerKind> open{root};
        while (!open.empty()) {
            TowerKind kind = open.back();
            open.pop_back();
            // The first root to reach a kind keeps it. With A to C and B to C, root A claims C;
            // root B then finds A there and the pair is reported.
            auto [previous, fresh] = rootOf.emplace(kind, root);
            if (!fresh && previous->second != root) {
                reader.Problem(index.where.at(kind), "reachable from two base kinds, " +
                                                         EnumToString(previous->second) + " and " +
                                                         EnumToString(root));
            }
            auto found = index.successors.find(kind);
            if (found == index.successors.end()) {
                continue;
            }
            for (TowerKind successor : found->second) {
                // Marked when pushed, so a kind enters `open` at most once per root and a loop
                // below the root still ends.
                if (seen.insert(successor).second) {
                    open.push_back(successor);
                }
            }
        }
    }
}

// Ids must be unique within one unit only. They are all gathered before the links are checked,
// because a perk may offer one that stands later in the list.
void CheckPerks(const TowerInfo& info, const std::string& label, DataReader& reader) {
    std::set<int> ids;
    for (const TowerPerkData& perk : info.perks) {
        if (!ids.insert(perk.perkID).second) {
            reader.Problem(label, "perk id " + std::to_string(perk.perkID) + " is not unique");
        }
    }
    for (const TowerPerkData& perk : info.perks) {
        for (int next : perk.nextPerks) {
            if (!ids.contains(next)) {
                reader.Problem(label, "perk " + std::to_string(perk.perkID) + " offers unknown perk " +
                                          std::to_string(next));
            }
        }
    }
}

void CheckUnits(const TowerDataset& dataset, DataReader& reader) {
    for (auto [field, list] : TowerUnitLists) {
        const auto& infos = dataset.*list;
        for (size_t i = 0; i < infos.size(); ++i) {
            const TowerInfo& info = infos[i];
            std::string label = Label(field, i, EnumToString(info.kind));
            if (info.baseAttributes.attacksPerSecond <= 0.0f) {
                reader.Problem(label, "attacksPerSecond must be positive");
            }
            if (info.baseAttributes.radius <= 0.0f) {
                reader.Problem(label, "radius must be positive");
            }
            if (info.cost < 0) {
                reader.Problem(label, "cost must not be negative");
            }
            CheckPerks(info, label, reader);
        }
    }
    for (size_t i = 0; i < dataset.supporters_Farm.size(); ++i) {
        const SuppporterInfo& info = dataset.supporters_Farm[i];
        if (info.earnings <= 0) {
            reader.Problem(Label("supporters_Farm", i, EnumToString(info.kind)), "earnings must be positive");
        }
    }
}

// Checks one list by itself: a kind may have a record in both lists, but each list must cover
// every kind except None.
void CheckEnemyList(const std::vector<EnemyInfo>& infos, std::string_view field, DataReader& reader) {
    std::map<EnemyKind, const EnemyInfo*> byKind;
    for (size_t i = 0; i < infos.size(); ++i) {
        const EnemyInfo& info = infos[i];
        std::string label = Label(field, i, EnumToString(info.kind));
        if (!EnumName(info.kind)) {
            continue;
        }
        if (info.kind == EnemyKind::None) {
            reader.Problem(label, "kind None cannot have a record");
        }
        // The pointers stay valid because infos is not changed here. The first record keeps its
        // place and is the one reborn chains follow; a second one still has its values checked.
        if (!byKind.emplace(info.kind, &info).second) {
            reader.Problem(label, "second record of " + EnumToString(info.kind));
        }
        if (info.life <= 0.0f) {
            reader.Problem(label, "life must be positive");
        }
        if (info.speed <= 0.0f) {
            reader.Problem(label, "speed must be positive");
        }
        if (info.missRate < 0.0f || info.missRate >= 1.0f) {
            reader.Problem(label, "missRate must be at least 0 and below 1");
        }
        for (const AttackKindToFloat& tolerance : info.tolerances) {
            if (tolerance.convertValue <= 0.0f) {
                reader.Problem(label,
                               "tolerance of " + EnumToString(tolerance.attackKind) + " must be positive");
            }
        }
        for (const AttackKindToFloat& weakness : info.weaknesses) {
            if (weakness.convertValue <= 0.0f) {
                reader.Problem(label,
                               "weakness of " + EnumToString(weakness.attackKind) + " must be positive");
            }
        }
        for (const AttackKindToFloat& weakness : info.weaknesses) {
            const bool tolerated = std::any_of(
                info.tolerances.begin(), info.tolerances.end(),
                [&](const auto& tolerance) { return tolerance.attackKind == weakness.attackKind; });
            if (tolerated) {
                reader.Problem(
                    label,
                    EnumToString(weakness.attackKind) +
                        " is both a weakness and a tolerance: the tolerance wins and the weakness never "
                        "applies");
            }
        }
        if (info.attackable && info.attackCooldown <= 0.0f) {
            reader.Problem(label, "attackCooldown of an attacking enemy must be positive");
        }
        if (info.powerRank < 1 || info.powerRank > 7) {
            reader.Problem(label, "powerRank must be 1 to 7");
        }
        if (info.reborn != EnemyKind::None && info.rebornNumber <= 0) {
            reader.Problem(label, "rebornNumber must be positive when it is reborn");
        }
    }
    for (const auto& member : EnumMembers<EnemyKind>::list) {
        if (member.value != EnemyKind::None && !byKind.contains(member.value)) {
            reader.Problem(std::string(field), "no record for " + std::string(member.name));
        }
    }
    // Needs byKind complete, since a chain may lead to a kind recorded later in the list.
    for (size_t i = 0; i < infos.size(); ++i) {
        std::string label = Label(field, i, EnumToString(infos[i].kind));
        // Holds the record's own kind from the start, so a return to it counts. With A reborn as B
        // and B as A, the chain of A takes in B, meets A again and is reported; B then gets its
        // own problem.
        std::set<EnemyKind> chain{infos[i].kind};
        for (EnemyKind next = infos[i].reborn; next != EnemyKind::None;) {
            auto found = byKind.find(next);
            if (found == byKind.end()) {
                reader.Problem(label, "reborn kind " + EnumToString(next) + " has no record");
                break;
            }
            // A loop never reaches None, so without this test the walk would not end.
            if (!chain.insert(next).second) {
                reader.Problem(label, "reborn chain comes back to " + EnumToString(next));
                break;
            }
            next = found->second->reborn;
        }
    }
}

// A load that throws or finds nothing becomes one problem and the check is skipped, so the caller
// can go on to the next asset. The check runs outside the try, so an error thrown by it is not
// reported as a failed load.
template <typename Check>
void CheckAsset(std::string_view path, ValidationReport& report, Check check) {
    std::shared_ptr<const nlohmann::ordered_json> json;
    try {
        json = Engine::Resources::LoadJson(path);
    } catch (const Engine::Error& error) {
        report.Problem(std::string(path), "", error.what());
        return;
    }
    if (!json) {
        report.Problem(std::string(path), "", "missing");
        return;
    }
    check(*json, path, report);
}

}  // namespace

// A field the reader cannot use is reported and left at its default, which then goes through the
// checks below as well.
void CheckTowerDataset(const nlohmann::ordered_json& json, std::string_view path, ValidationReport& report) {
    DataReader reader(std::string(path), &report);
    TowerDataset dataset = TowerDataset::Read(json, reader);
    TowerIndex index = IndexTowers(dataset, reader);
    for (const auto& member : EnumMembers<TowerKind>::list) {
        if (!index.where.contains(member.value)) {
            reader.Problem("", "no record for " + std::string(member.name));
        }
    }
    CheckUpgradeTrees(index, reader);
    CheckUnits(dataset, reader);
}

// As the lists are checked apart, a reborn kind needs its record in the same list as the enemy
// that names it.
void CheckEnemyDataset(const nlohmann::ordered_json& json, std::string_view path, ValidationReport& report) {
    DataReader reader(std::string(path), &report);
    EnemyDataset dataset = EnemyDataset::Read(json, reader);
    CheckEnemyList(dataset.enemies_EnemyMaster, "enemies_EnemyMaster", reader);
    CheckEnemyList(dataset.enemies_DollMaster, "enemies_DollMaster", reader);
}

void CheckMapStatusEffectDataset(const nlohmann::ordered_json& json, std::string_view path,
                                 ValidationReport& report) {
    DataReader reader(std::string(path), &report);
    MapStatusEffectDataset dataset = MapStatusEffectDataset::Read(json, reader);
    std::set<TerrainTheme> themes;
    for (size_t i = 0; i < dataset.MapStatusEffectDatas.size(); ++i) {
        const MapStatusEffectData& data = dataset.MapStatusEffectDatas[i];
        std::string label = Label("MapStatusEffectDatas", i, EnumToString(data.TerrainTheme));
        // The name is tested first, so an unknown theme never enters the set. A doubled entry
        // still has its effects checked below.
        if (EnumName(data.TerrainTheme) && !themes.insert(data.TerrainTheme).second) {
            reader.Problem(label, "second entry of the theme is never used");
        }
        // The upper end is open: 0 and 0.5 pass, 1 does not.
        auto checkAmount = [&](float amount, const std::string& what) {
            if (amount < 0.0f || amount >= 1.0f) {
                reader.Problem(label, what + ": StatusEffectAmount must be at least 0 and below 1");
            }
        };
        for (size_t e = 0; e < data.TowerStatusEffectDatas.size(); ++e) {
            checkAmount(data.TowerStatusEffectDatas[e].StatusEffectAmount,
                        "TowerStatusEffectDatas[" + std::to_string(e) + "]");
        }
        for (size_t e = 0; e < data.EnemyStatusEffectDatas.size(); ++e) {
            const EnemyStatusEffectData& effect = data.EnemyStatusEffectDatas[e];
            const std::string what = "EnemyStatusEffectDatas[" + std::to_string(e) + "]";
            // Named apart: such an enemy would start its life dead and be paid for without a hit.
            if (effect.Type == StatusEffectType::Debuff &&
                effect.EnemyStatusAffect == EnemyStatusAffect::Health && effect.StatusEffectAmount >= 1.0f) {
                reader.Problem(label, what + ": a Health debuff of " + Number(effect.StatusEffectAmount) +
                                          " leaves the enemies no life; it must be below 1");
                // Skips the shared range check, which would report the same amount twice. A
                // negative Health debuff does not get here and is left to checkAmount.
                continue;
            }
            checkAmount(effect.StatusEffectAmount, what);
        }
    }
    for (const auto& member : EnumMembers<TerrainTheme>::list) {
        if (!themes.contains(member.value)) {
            reader.Problem("", "no entry for theme " + std::string(member.name));
        }
    }
}

// No check looks at another asset's data, so one that fails to load does not hide problems in the
// rest.
void CheckDataAssets(ValidationReport& report) {
    CheckAsset(TowerDataset::path, report, CheckTowerDataset);
    CheckAsset(EnemyDataset::path, report, CheckEnemyDataset);
    CheckAsset(MapStatusEffectDataset::path, report, CheckMapStatusEffectDataset);
}

}  // namespace Project
