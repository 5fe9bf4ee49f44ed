/*
 * Plain holder for the dataset values of one enemy, filled by Read and then copied into
 * EnemyMaster, which turns the factor lists into maps.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/AttackKindToFloat.h"
#include "game/data/DataReader.h"
#include "game/data/DebuffKind.h"
#include "game/data/EnemyKind.h"
#include "game/data/TowerBasicKind.h"

namespace Project {

// One enemy kind as authored in the enemy dataset.
struct EnemyInfo {
    std::string name;
    EnemyKind kind = EnemyKind::None;
    float life = 0.0f;
    float speed = 0.0f;
    bool knownByDefault = false;
    bool camo = false;
    bool attackable = false;
    bool antiKnockBack = false;
    float attackCooldown = 0.0f;
    int penalty = 1;
    float bountyBonus = 1.0f;
    float missRate = 0.0f;
    float randomX = 0.0f;
    float randomY = 0.0f;
    float targetHeight = 1.0f;
    EnemyKind reborn = EnemyKind::None;
    int rebornNumber = 0;
    // Order matters in both factor lists: if an attack kind appears twice, EnemyMaster uses the
    // entry that comes first.
    std::vector<AttackKindToFloat> weaknesses;
    std::vector<AttackKindToFloat> tolerances;
    std::vector<DebuffKind> resistance;
    std::vector<TowerBasicKind> mustAttackedByTowers;
    // Values 1 to 7 select a tier colour in EnemyMaster, which takes this number for the normal
    // list only.
    int powerRank = 1;

    // `record` locates the entry, e.g. "enemies_EnemyMaster[4]".
    static EnemyInfo Read(const DataReader::Json& json, const std::string& record, DataReader& reader);
};

}  // namespace Project
