#pragma once

#include <string>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/TowerKind.h"

namespace Project {

// One supporter kind (a coin earner) as authored in the tower dataset.
struct SuppporterInfo {
    std::string name;
    bool hero = false;
    TowerKind kind = TowerKind::Farm;
    TowerKind appearance = TowerKind::Farm;
    std::string description;
    int cost = 0;
    int earnings = 0;
    std::vector<TowerKind> successors;

    static SuppporterInfo Read(const DataReader::Json& json, const std::string& record, DataReader& reader);
};

}  // namespace Project
