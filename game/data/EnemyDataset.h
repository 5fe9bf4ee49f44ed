#pragma once

#include <string_view>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/EnemyInfo.h"

namespace Project {

// The asset "Data/EnemyDataset": the normal enemy list and the doll list.
struct EnemyDataset {
    static constexpr std::string_view path = "Data/EnemyDataset";

    std::vector<EnemyInfo> enemies_EnemyMaster;
    std::vector<EnemyInfo> enemies_DollMaster;

    static EnemyDataset Read(const DataReader::Json& json, DataReader& reader);
};

}  // namespace Project
