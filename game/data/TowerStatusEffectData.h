#pragma once

#include <string>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/StatusEffectData.h"
#include "game/data/TowerAttributeData.h"
#include "game/data/TowerKind.h"
#include "game/data/TowerStatusAffect.h"

namespace Project {

// A theme's effect on units of some kinds.
class TowerStatusEffectData : public StatusEffectData {
public:
    Project::TowerStatusAffect TowerStatusAffect = Project::TowerStatusAffect::Damage;
    bool IsAppearance = false;
    std::vector<TowerKind> TowerAffected;
    float StatusEffectAmount = 0.0f;

    // Matches by appearance kind when IsAppearance is set, else by the unit's own kind.
    bool Affects(TowerKind kind, TowerKind appearance) const;
    // The unit's side of OnBuff and OnDebuff.
    void Buff(TowerAttributeData& attributes) const;
    void Debuff(TowerAttributeData& attributes) const;

    static TowerStatusEffectData Read(const DataReader::Json& json, const std::string& record,
                                      DataReader& reader);
};

}  // namespace Project
