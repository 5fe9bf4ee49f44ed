#pragma once

#include <string>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/DebuffKind.h"
#include "game/data/EnemyKind.h"
#include "game/data/EnemyMapStats.h"
#include "game/data/EnemyStatusAffect.h"
#include "game/data/StatusEffectData.h"

namespace Project {

// A theme's effect on some or all enemies.
class EnemyStatusEffectData : public StatusEffectData {
public:
    Project::EnemyStatusAffect EnemyStatusAffect = Project::EnemyStatusAffect::Health;
    DebuffKind EnemyEffectBonusKind = DebuffKind::None;
    bool IsAffectAllEnemy = false;
    std::vector<EnemyKind> EnemyAffected;
    float StatusEffectAmount = 0.0f;

    bool Affects(EnemyKind kind) const;
    // The enemy's side of OnBuff and OnDebuff: health and speed multiply one effect after another;
    // an ailment factor is replaced by the latest effect on that ailment.
    void Buff(EnemyMapStats& stats) const;
    void Debuff(EnemyMapStats& stats) const;

    static EnemyStatusEffectData Read(const DataReader::Json& json, const std::string& record,
                                      DataReader& reader);

private:
    void Apply(EnemyMapStats& stats, float sign) const;
};

}  // namespace Project
