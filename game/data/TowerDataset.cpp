/*
 * Builds a TowerDataset from JSON: the unit lists first, then the supporters and the blocked
 * kinds, all through the same reader.
 */
#include "game/data/TowerDataset.h"

#include <string>

namespace Project {
namespace {

// Info needs a static Read that takes the element, a record name and the reader.
template <typename Info>
void ReadList(const DataReader::Json& json, std::string_view field, std::vector<Info>& out,
              DataReader& reader) {
    std::string name(field);
    // A null result leaves the output list as it was.
    if (const DataReader::Json* list = reader.Array(json, "", name.c_str())) {
        for (size_t i = 0; i < list->size(); ++i) {
            out.push_back(Info::Read((*list)[i], name + "[" + std::to_string(i) + "]", reader));
        }
    }
}

}  // namespace

TowerDataset TowerDataset::Read(const DataReader::Json& json, DataReader& reader) {
    TowerDataset dataset;
    // A list added to TowerUnitLists is read here without further code.
    for (auto [field, list] : TowerUnitLists) {
        ReadList(json, field, dataset.*list, reader);
    }
    ReadList(json, "supporters_Farm", dataset.supporters_Farm, reader);
    dataset.blockedTowers = reader.EnumList<TowerKind>(json, "", "blockedTowers");
    return dataset;
}

}  // namespace Project
