#pragma once

#include <string>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/EnemyKind.h"
#include "game/data/EnemyStatusEffectData.h"
#include "game/data/TerrainTheme.h"
#include "game/data/TowerKind.h"
#include "game/data/TowerStatusEffectData.h"

namespace Project {

// What one island theme does to units and enemies.
class MapStatusEffectData {
public:
    Project::TerrainTheme TerrainTheme = Project::TerrainTheme::Plain;
    std::vector<TowerStatusEffectData> TowerStatusEffectDatas;
    std::vector<EnemyStatusEffectData> EnemyStatusEffectDatas;

    // The effects an enemy of this kind subscribes to when it spawns, in list order.
    std::vector<const EnemyStatusEffectData*> EffectsOnEnemy(EnemyKind kind) const;
    // The effects a placed unit subscribes to, in list order; farms are never affected.
    std::vector<const TowerStatusEffectData*> EffectsOnTower(TowerKind kind, TowerKind appearance) const;

    static MapStatusEffectData Read(const DataReader::Json& json, const std::string& record,
                                    DataReader& reader);
};

}  // namespace Project
