/*
 * Builds one TowerInfo from its JSON entry, field by field, through the shared DataReader. The
 * kind is read first because it forms the location text handed to the later reads. Nested
 * attributes and perks go to their own Read functions, and a missing object or array leaves the
 * member at its default.
 */
#include "game/data/TowerInfo.h"

namespace Project {

TowerInfo TowerInfo::Read(const DataReader::Json& json, const std::string& record, DataReader& reader) {
    TowerInfo info;
    info.kind = reader.Key<TowerKind>(json, record, "kind");
    std::string where = DataReader::Where(record, info.kind);
    info.name = reader.String(json, where, "name");
    // The unit's own kind is the fallback, so this must come after kind has been read.
    info.appearance = reader.Enum(json, where, "appearance", info.kind);
    info.hero = reader.Bool(json, where, "hero");
    info.machine = reader.Bool(json, where, "machine");
    info.description = reader.String(json, where, "description");
    info.cost = reader.Int(json, where, "cost");
    info.attackKind = reader.Enum(json, where, "attackKind", info.attackKind);
    info.physical = reader.Bool(json, where, "physical", true);
    info.targetMethod = reader.Enum(json, where, "targetMethod", info.targetMethod);
    info.targetPriority = reader.Enum(json, where, "targetPriority", info.targetPriority);
    info.TowerSpeciality = reader.Enum(json, where, "TowerSpeciality", info.TowerSpeciality);
    if (const DataReader::Json* attributes = reader.Object(json, where, "baseAttributes")) {
        info.baseAttributes = TowerAttributeData::Read(*attributes, where, reader);
    }
    info.successors = reader.EnumList<TowerKind>(json, where, "successors");
    if (const DataReader::Json* perks = reader.Array(json, where, "perks")) {
        for (size_t i = 0; i < perks->size(); ++i) {
            // The index goes into the location, giving for the first perk the text in where
            // followed by " perks[0]".
            info.perks.push_back(
                TowerPerkData::Read((*perks)[i], where + " perks[" + std::to_string(i) + "]", reader));
        }
    }
    return info;
}

}  // namespace Project
