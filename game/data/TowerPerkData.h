#pragma once

#include <string>
#include <vector>

#include "game/data/DataReader.h"
#include "game/data/TowerAttributeData.h"

namespace Project {

// A finer upgrade within one kind; its attributes are added to the kind's own when taken.
struct TowerPerkData {
    int perkID = 0;
    bool availableByDefalt = false;
    std::vector<int> nextPerks;
    std::string title;
    std::string iconFile;
    int cost = 0;
    TowerAttributeData attributes;

    static TowerPerkData Read(const DataReader::Json& json, const std::string& record, DataReader& reader);
};

}  // namespace Project
