#pragma once

#include <string>

#include "game/data/DataReader.h"
#include "game/data/DebuffKind.h"

namespace Project {

// The numbers of one unit; a value record. The all-zero record (debuffKind 0 included) adds nothing.
struct TowerAttributeData {
    float strength = 0.0f;
    float attacksPerSecond = 0.0f;
    float criticalPerSecond = 0.0f;
    float radius = 0.0f;
    bool canDetectCamo = false;
    bool canIgnoreWall = false;
    bool bouncingBullet = false;
    int penetration = 0;
    DebuffKind debuffKind = static_cast<DebuffKind>(0);
    float debuffGrade = 0.0f;
    bool hasCollateralDamage = false;
    float collateralCoefficient = 0.0f;
    float collateralRadius = 0.0f;
    int special1 = 0;
    int special2 = 0;
    int special3 = 0;
    int special4 = 0;

    static TowerAttributeData Read(const DataReader::Json& json, const std::string& record,
                                   DataReader& reader);

    bool operator==(const TowerAttributeData&) const = default;
};

// Numbers add, switches and ailments combine: what a perk grants comes on top of the unit's own.
TowerAttributeData operator+(const TowerAttributeData& left, const TowerAttributeData& right);

}  // namespace Project
