/*
 * Reads the effects of one terrain theme and selects those that concern a given enemy or unit.
 * Read fills the two lists, and the EffectsOn methods then filter them through each effect's own
 * Affects.
 */
#include "game/data/MapStatusEffectData.h"

#include "game/data/TowerBasicKind.h"
#include "game/data/TowerFamily.h"

namespace Project {

std::vector<const EnemyStatusEffectData*> MapStatusEffectData::EffectsOnEnemy(EnemyKind kind) const {
    std::vector<const EnemyStatusEffectData*> effects;
    for (const EnemyStatusEffectData& effect : EnemyStatusEffectDatas) {
        if (effect.Affects(kind)) {
            // The pointers refer to elements of this object's own list. They are valid only while
            // this object lives and the list is not changed.
            effects.push_back(&effect);
        }
    }
    return effects;
}

std::vector<const TowerStatusEffectData*> MapStatusEffectData::EffectsOnTower(TowerKind kind,
                                                                              TowerKind appearance) const {
    std::vector<const TowerStatusEffectData*> effects;
    // Tested on kind alone, before any effect is looked at, so a farm gets an empty list whatever
    // its appearance.
    if (TowerBasicKindOf(kind) == TowerBasicKind::Farm) {
        return effects;
    }
    for (const TowerStatusEffectData& effect : TowerStatusEffectDatas) {
        if (effect.Affects(kind, appearance)) {
            effects.push_back(&effect);
        }
    }
    return effects;
}

MapStatusEffectData MapStatusEffectData::Read(const DataReader::Json& json, const std::string& record,
                                              DataReader& reader) {
    MapStatusEffectData data;
    data.TerrainTheme = reader.Key<Project::TerrainTheme>(json, record, "TerrainTheme");
    // The theme has to be read first, since it becomes part of the location text for both lists.
    std::string where = DataReader::Where(record, data.TerrainTheme);
    if (const DataReader::Json* list = reader.Array(json, where, "TowerStatusEffectDatas")) {
        for (size_t i = 0; i < list->size(); ++i) {
            // The index tells entries apart in the location text: the first one ends in
            // "TowerStatusEffectDatas[0]".
            data.TowerStatusEffectDatas.push_back(TowerStatusEffectData::Read(
                (*list)[i], where + " TowerStatusEffectDatas[" + std::to_string(i) + "]", reader));
        }
    }
    if (const DataReader::Json* list = reader.Array(json, where, "EnemyStatusEffectDatas")) {
        for (size_t i = 0; i < list->size(); ++i) {
            data.EnemyStatusEffectDatas.push_back(EnemyStatusEffectData::Read(
                (*list)[i], where + " EnemyStatusEffectDatas[" + std::to_string(i) + "]", reader));
        }
    }
    return data;
}

}  // namespace Project
