/*
 * Builds the two enemy lists from the asset's JSON, leaving each record to EnemyInfo::Read and
 * each problem to the given reader.
 */
#include "game/data/EnemyDataset.h"

#include <string>

namespace Project {
namespace {

std::vector<EnemyInfo> ReadList(const DataReader::Json& json, const char* field, DataReader& reader) {
    std::vector<EnemyInfo> list;
    // An absent list stays empty without a problem. The field name also labels records, as in
    // enemies_DollMaster[0].
    if (const DataReader::Json* items = reader.Array(json, "", field)) {
        for (size_t i = 0; i < items->size(); ++i) {
            list.push_back(
                EnemyInfo::Read((*items)[i], std::string(field) + "[" + std::to_string(i) + "]", reader));
        }
    }
    return list;
}

}  // namespace

EnemyDataset EnemyDataset::Read(const DataReader::Json& json, DataReader& reader) {
    EnemyDataset dataset;
    dataset.enemies_EnemyMaster = ReadList(json, "enemies_EnemyMaster", reader);
    dataset.enemies_DollMaster = ReadList(json, "enemies_DollMaster", reader);
    return dataset;
}

}  // namespace Project
