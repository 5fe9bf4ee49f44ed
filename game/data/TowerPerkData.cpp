/*
 * Reads one perk entry for TowerInfo::Read, which supplies the location text in record.
 */
#include "game/data/TowerPerkData.h"

namespace Project {

TowerPerkData TowerPerkData::Read(const DataReader::Json& json, const std::string& record,
                                  DataReader& reader) {
    TowerPerkData perk;
    perk.perkID = reader.Int(json, record, "perkID");
    perk.availableByDefalt = reader.Bool(json, record, "availableByDefalt");
    // These are perk ids, not indices; TowerMaster resolves them through FindPerk when it builds
    // an offer.
    perk.nextPerks = reader.IntList(json, record, "nextPerks");
    perk.title = reader.String(json, record, "title");
    perk.iconFile = reader.String(json, record, "iconFile");
    perk.cost = reader.Int(json, record, "cost");
    // Without this object the perk keeps default-constructed attributes.
    if (const DataReader::Json* attributes = reader.Object(json, record, "attributes")) {
        perk.attributes = TowerAttributeData::Read(*attributes, record, reader);
    }
    return perk;
}

}  // namespace Project
