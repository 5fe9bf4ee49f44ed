/*
 * Keeps one process-wide copy of the map effects asset and answers lookups by theme.
 * EffectStatusInMap calls Shared, which loads the JSON on demand, and then Find, which scans the
 * entries in file order. Results are shared pointers, so a caller can go on using a dataset after
 * Reset or a reload has replaced the held one.
 */
#include "game/data/MapStatusEffectDataset.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Project {
namespace {

std::shared_ptr<const MapStatusEffectDataset>& Held() {
    static std::shared_ptr<const MapStatusEffectDataset> dataset;
    return dataset;
}

}  // namespace

const MapStatusEffectData* MapStatusEffectDataset::Find(TerrainTheme theme) const {
    for (const MapStatusEffectData& data : MapStatusEffectDatas) {
        if (data.TerrainTheme == theme) {
            return &data;
        }
    }
    return nullptr;
}

std::shared_ptr<const MapStatusEffectDataset> MapStatusEffectDataset::Shared() {
    auto& dataset = Held();
    // An asset that is missing or has no entries is looked up again on each call, so such a state
    // costs a load every time.
    if (!dataset || dataset->MapStatusEffectDatas.empty()) {
        auto json = Engine::Resources::LoadJson(path);
        if (!json) {
            Engine::Log::Warning("Data asset not found: " + std::string(path));
            dataset = std::make_shared<const MapStatusEffectDataset>();
        } else {
            DataReader reader{std::string(path)};
            // If Read throws, the assignment is never reached and the held pointer keeps its
            // former value.
            dataset = std::make_shared<const MapStatusEffectDataset>(Read(*json, reader));
        }
    }
    return dataset;
}

std::shared_ptr<const MapStatusEffectData> MapStatusEffectDataset::EffectStatusInMap(TerrainTheme theme) {
    auto dataset = Shared();
    const MapStatusEffectData* data = dataset->Find(theme);
    if (!data) {
        Engine::Log::Warning("[GameContext][GetEffectStatusInMap] effectStatus is Null");
        return nullptr;
    }
    // The pointer aims at the entry but shares ownership of the whole dataset, so the entry
    // outlives a Reset.
    return {dataset, data};
}

void MapStatusEffectDataset::Reset() {
    Held().reset();
}

MapStatusEffectDataset MapStatusEffectDataset::Read(const DataReader::Json& json, DataReader& reader) {
    MapStatusEffectDataset dataset;
    if (const DataReader::Json* list = reader.Array(json, "", "MapStatusEffectDatas")) {
        for (size_t i = 0; i < list->size(); ++i) {
            // The index becomes part of the record name, so the third entry is read as
            // "MapStatusEffectDatas[2]".
            dataset.MapStatusEffectDatas.push_back(MapStatusEffectData::Read(
                (*list)[i], "MapStatusEffectDatas[" + std::to_string(i) + "]", reader));
        }
    }
    return dataset;
}

}  // namespace Project
