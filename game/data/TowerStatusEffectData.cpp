/*
 * Applies a map's status effect to unit attributes. Affects decides whether a unit is concerned,
 * while Buff and Debuff change the passed attributes in place and do not check this themselves.
 * One effect touches a single attribute, picked by TowerStatusAffect.
 */
#include "game/data/TowerStatusEffectData.h"

#include <algorithm>

namespace Project {

bool TowerStatusEffectData::Affects(TowerKind kind, TowerKind appearance) const {
    TowerKind matched = IsAppearance ? appearance : kind;
    // An empty TowerAffected list matches no unit.
    return std::find(TowerAffected.begin(), TowerAffected.end(), matched) != TowerAffected.end();
}

void TowerStatusEffectData::Buff(TowerAttributeData& attributes) const {
    switch (TowerStatusAffect) {
        case TowerStatusAffect::Damage:
            // The amount is a fraction: 0.2 turns a strength of 50 into 60 here and into 40 in
            // Debuff. The two do not cancel out, since 50 * 1.2 * 0.8 is 48, so an effect cannot
            // be undone by calling the other method.
            attributes.strength *= 1.0f + StatusEffectAmount;
            break;
        case TowerStatusAffect::AttackSpeed:
            attributes.attacksPerSecond *= 1.0f + StatusEffectAmount;
            break;
        case TowerStatusAffect::EffectEnhance:
            attributes.debuffGrade *= 1.0f + StatusEffectAmount;
            break;
    }
}

// Ailments are never weakened by a map: EffectEnhance only ever helps.
void TowerStatusEffectData::Debuff(TowerAttributeData& attributes) const {
    switch (TowerStatusAffect) {
        case TowerStatusAffect::Damage:
            attributes.strength *= 1.0f - StatusEffectAmount;
            break;
        case TowerStatusAffect::AttackSpeed:
            attributes.attacksPerSecond *= 1.0f - StatusEffectAmount;
            break;
        case TowerStatusAffect::EffectEnhance:
            break;
    }
}

TowerStatusEffectData TowerStatusEffectData::Read(const DataReader::Json& json, const std::string& record,
                                                  DataReader& reader) {
    TowerStatusEffectData effect;
    // Type comes from the base class; its present value serves as the fallback.
    effect.Type = reader.Enum(json, record, "Type", effect.Type);
    effect.TowerStatusAffect = reader.Enum(json, record, "TowerStatusAffect", effect.TowerStatusAffect);
    effect.IsAppearance = reader.Bool(json, record, "IsAppearance");
    effect.TowerAffected = reader.EnumList<TowerKind>(json, record, "TowerAffected");
    effect.StatusEffectAmount = reader.Float(json, record, "StatusEffectAmount");
    return effect;
}

}  // namespace Project
