/*
 * Turns one enemy record of the JSON dataset into an EnemyInfo. Read takes the kind first, because
 * the location text built from it accompanies the reads that follow. The two factor lists go
 * through ReadFactors, while the other fields come straight from the reader. The result is what
 * EnemyMaster is built from.
 */
#include "game/data/EnemyInfo.h"

namespace Project {
namespace {

// Keeps the entries in file order, repeats included; ToDictionary in EnemyMaster.cpp is what drops
// the repeats. If the reader yields no array the result is empty, and ScaleDamage then finds no
// factor and leaves damage unchanged.
std::vector<AttackKindToFloat> ReadFactors(const DataReader::Json& json, const std::string& record,
                                           const char* field, DataReader& reader) {
    std::vector<AttackKindToFloat> factors;
    if (const DataReader::Json* list = reader.Array(json, record, field)) {
        for (const DataReader::Json& item : *list) {
            AttackKindToFloat factor;
            factor.attackKind = reader.Enum(item, record, "attackKind", factor.attackKind);
            factor.convertValue = reader.Float(item, record, "convertValue", factor.convertValue);
            factors.push_back(factor);
        }
    }
    return factors;
}

}  // namespace

EnemyInfo EnemyInfo::Read(const DataReader::Json& json, const std::string& record, DataReader& reader) {
    EnemyInfo info;
    info.kind = reader.Key<EnemyKind>(json, record, "kind");
    std::string where = DataReader::Where(record, info.kind);
    info.name = reader.String(json, where, "name");
    info.life = reader.Float(json, where, "life");
    info.speed = reader.Float(json, where, "speed");
    info.knownByDefault = reader.Bool(json, where, "knownByDefault");
    info.camo = reader.Bool(json, where, "camo");
    info.attackable = reader.Bool(json, where, "attackable");
    info.antiKnockBack = reader.Bool(json, where, "antiKnockBack");
    info.attackCooldown = reader.Float(json, where, "attackCooldown");
    // penalty, bountyBonus, targetHeight and powerRank start at 1 rather than 0. That initial
    // value is handed to the reader, so the number is written in the header alone.
    info.penalty = reader.Int(json, where, "penalty", info.penalty);
    info.bountyBonus = reader.Float(json, where, "bountyBonus", info.bountyBonus);
    info.missRate = reader.Float(json, where, "missRate");
    info.randomX = reader.Float(json, where, "randomX");
    info.randomY = reader.Float(json, where, "randomY");
    info.targetHeight = reader.Float(json, where, "targetHeight", info.targetHeight);
    info.reborn = reader.Enum(json, where, "reborn", info.reborn);
    info.rebornNumber = reader.Int(json, where, "rebornNumber");
    info.weaknesses = ReadFactors(json, where, "weaknesses", reader);
    info.tolerances = ReadFactors(json, where, "tolerances", reader);
    info.resistance = reader.EnumList<DebuffKind>(json, where, "resistance");
    info.mustAttackedByTowers = reader.EnumList<TowerBasicKind>(json, where, "mustAttackedByTowers");
    info.powerRank = reader.Int(json, where, "powerRank", info.powerRank);
    return info;
}

}  // namespace Project
