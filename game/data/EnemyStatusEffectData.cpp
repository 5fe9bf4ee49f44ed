/*
 * Decides whether a map effect concerns an enemy and applies it to that enemy's numbers. Buff and
 * Debuff share Apply and differ only in the sign they pass. Type is read but not consulted here,
 * so the caller has to pick the matching method.
 */
#include "game/data/EnemyStatusEffectData.h"

#include <algorithm>

namespace Project {

bool EnemyStatusEffectData::Affects(EnemyKind kind) const {
    return IsAffectAllEnemy ||
           std::find(EnemyAffected.begin(), EnemyAffected.end(), kind) != EnemyAffected.end();
}

// A buff makes the enemy resist its ailment (factor below 1), a debuff makes it more sensitive.
void EnemyStatusEffectData::Apply(EnemyMapStats& stats, float sign) const {
    // The member has the same name as its enumeration. This works because a name in front of :: is
    // looked up only among types, namespaces and templates.
    switch (EnemyStatusAffect) {
        case EnemyStatusAffect::Health:
            // With an amount of 0.2, health 100 becomes 120 as a buff and 80 as a debuff. A debuff
            // does not undo an equal buff: 100 goes to 120 and then to 96.
            stats.maxHealth *= 1.0f + sign * StatusEffectAmount;
            break;
        case EnemyStatusAffect::Speed:
            stats.maxSpeed *= 1.0f + sign * StatusEffectAmount;
            break;
        case EnemyStatusAffect::EffectResistance:
            // The sign is reversed compared with health and speed: an amount of 0.2 gives 0.8 for
            // a buff and 1.2 for a debuff.
            stats.ailmentFactors[EnemyEffectBonusKind] = 1.0f - sign * StatusEffectAmount;
            break;
    }
}

void EnemyStatusEffectData::Buff(EnemyMapStats& stats) const {
    Apply(stats, 1.0f);
}

void EnemyStatusEffectData::Debuff(EnemyMapStats& stats) const {
    Apply(stats, -1.0f);
}

EnemyStatusEffectData EnemyStatusEffectData::Read(const DataReader::Json& json, const std::string& record,
                                                  DataReader& reader) {
    EnemyStatusEffectData effect;
    effect.Type = reader.Enum(json, record, "Type", effect.Type);
    effect.EnemyStatusAffect = reader.Enum(json, record, "EnemyStatusAffect", effect.EnemyStatusAffect);
    effect.EnemyEffectBonusKind =
        reader.Enum(json, record, "EnemyEffectBonusKind", effect.EnemyEffectBonusKind);
    effect.IsAffectAllEnemy = reader.Bool(json, record, "IsAffectAllEnemy");
    effect.EnemyAffected = reader.EnumList<EnemyKind>(json, record, "EnemyAffected");
    effect.StatusEffectAmount = reader.Float(json, record, "StatusEffectAmount");
    return effect;
}

}  // namespace Project
