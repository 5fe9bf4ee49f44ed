#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/MapStatusEffectData.h"
#include "game/data/TerrainTheme.h"

namespace Project {

// The asset "Data/MapStatusEffect": one entry per island theme.
class MapStatusEffectDataset {
public:
    static constexpr std::string_view path = "Data/MapStatusEffect";

    std::vector<MapStatusEffectData> MapStatusEffectDatas;

    // The first entry of this theme; none when the theme has no entry.
    const MapStatusEffectData* Find(TerrainTheme theme) const;

    // The shared dataset, loaded on first use and again while it is missing or empty. Never null:
    // a missing asset gives an empty dataset. A malformed one throws Engine::Error.
    static std::shared_ptr<const MapStatusEffectDataset> Shared();
    // The shared entry of a theme; logs and gives none when there is no entry.
    static std::shared_ptr<const MapStatusEffectData> EffectStatusInMap(TerrainTheme theme);
    // Forgets the shared dataset so the next use loads it again.
    static void Reset();

    static MapStatusEffectDataset Read(const DataReader::Json& json, DataReader& reader);
};

}  // namespace Project
