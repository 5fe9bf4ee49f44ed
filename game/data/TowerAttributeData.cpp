/*
 * Reads a unit's numbers from JSON and adds two such records field by field. Both functions name
 * the fields one at a time, so a new field in the struct has to be added to each of them;
 * otherwise it keeps its default after a read and is lost in a sum.
 */
#include "game/data/TowerAttributeData.h"

namespace Project {

TowerAttributeData TowerAttributeData::Read(const DataReader::Json& json, const std::string& record,
                                            DataReader& reader) {
    TowerAttributeData data;
    data.strength = reader.Float(json, record, "strength");
    data.attacksPerSecond = reader.Float(json, record, "attacksPerSecond");
    data.criticalPerSecond = reader.Float(json, record, "criticalPerSecond");
    data.radius = reader.Float(json, record, "radius");
    data.canDetectCamo = reader.Bool(json, record, "canDetectCamo");
    data.canIgnoreWall = reader.Bool(json, record, "canIgnoreWall");
    data.bouncingBullet = reader.Bool(json, record, "bouncingBullet");
    data.penetration = reader.Int(json, record, "penetration");
    // debuffKind still holds its initial 0 when it is passed as the last argument.
    data.debuffKind = reader.Enum(json, record, "debuffKind", data.debuffKind);
    data.debuffGrade = reader.Float(json, record, "debuffGrade");
    data.hasCollateralDamage = reader.Bool(json, record, "hasCollateralDamage");
    data.collateralCoefficient = reader.Float(json, record, "collateralCoefficient");
    data.collateralRadius = reader.Float(json, record, "collateralRadius");
    data.special1 = reader.Int(json, record, "special1");
    data.special2 = reader.Int(json, record, "special2");
    data.special3 = reader.Int(json, record, "special3");
    data.special4 = reader.Int(json, record, "special4");
    return data;
}

// Leaves both operands as they are and gives the same result in either order.
TowerAttributeData operator+(const TowerAttributeData& left, const TowerAttributeData& right) {
    TowerAttributeData sum;
    sum.strength = left.strength + right.strength;
    // Rates add as amounts, not as factors: 1.5 and 0.5 give 2 attacks per second.
    sum.attacksPerSecond = left.attacksPerSecond + right.attacksPerSecond;
    sum.criticalPerSecond = left.criticalPerSecond + right.criticalPerSecond;
    sum.radius = left.radius + right.radius;
    // A sum can turn a switch on but never off.
    sum.canDetectCamo = left.canDetectCamo || right.canDetectCamo;
    sum.canIgnoreWall = left.canIgnoreWall || right.canIgnoreWall;
    sum.bouncingBullet = left.bouncingBullet || right.bouncingBullet;
    sum.penetration = left.penetration + right.penetration;
    // Kinds merge as bits: numbers 1 and 4 give 5, which carries both, and 4 with 4 stays 4, where
    // adding would give 8. The result may therefore be a combination instead of a single kind.
    sum.debuffKind = static_cast<DebuffKind>(EnumNumber(left.debuffKind) | EnumNumber(right.debuffKind));
    // One grade serves the merged kinds, so grades add up even when the two kinds differ.
    sum.debuffGrade = left.debuffGrade + right.debuffGrade;
    sum.hasCollateralDamage = left.hasCollateralDamage || right.hasCollateralDamage;
    // Coefficient and radius are summed even while the switch is off, so they are kept for a later
    // sum that turns it on.
    sum.collateralCoefficient = left.collateralCoefficient + right.collateralCoefficient;
    sum.collateralRadius = left.collateralRadius + right.collateralRadius;
    sum.special1 = left.special1 + right.special1;
    sum.special2 = left.special2 + right.special2;
    sum.special3 = left.special3 + right.special3;
    sum.special4 = left.special4 + right.special4;
    return sum;
}

}  // namespace Project
