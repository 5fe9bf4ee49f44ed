/*
 * Plain data for one unit kind, filled by Read and later copied into a TowerMaster. The initial
 * values matter because Read passes several of them back to the reader as fallbacks.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/AttackKind.h"
#include "game/data/DataReader.h"
#include "game/data/TargetMethod.h"
#include "game/data/TargetPriority.h"
#include "game/data/TowerAttributeData.h"
#include "game/data/TowerKind.h"
#include "game/data/TowerPerkData.h"
#include "game/data/TowerSpeciality.h"

namespace Project {

// One unit kind as authored in the tower dataset.
struct TowerInfo {
    std::string name;
    TowerKind kind = TowerKind::Warrior;
    TowerKind appearance = TowerKind::Warrior;
    bool hero = false;
    bool machine = false;
    std::string description;
    int cost = 0;
    AttackKind attackKind = AttackKind::Normal;
    // Read passes its own literal true for this field, so a changed default must be changed there
    // too.
    bool physical = true;
    TargetMethod targetMethod = TargetMethod::Find;
    TargetPriority targetPriority = TargetPriority::First;
    // The member hides the enum of the same name inside this struct, hence the qualified type.
    Project::TowerSpeciality TowerSpeciality = Project::TowerSpeciality::Normal;
    TowerAttributeData baseAttributes;
    std::vector<TowerKind> successors;
    std::vector<TowerPerkData> perks;

    // `record` locates the entry, e.g. "towers_Cannon[3]".
    static TowerInfo Read(const DataReader::Json& json, const std::string& record, DataReader& reader);
};

}  // namespace Project
