/*
 * Reads one supporter from its JSON object, starting with the kind because later reads depend on
 * it.
 */
#include "game/data/SuppporterInfo.h"

namespace Project {

SuppporterInfo SuppporterInfo::Read(const DataReader::Json& json, const std::string& record,
                                    DataReader& reader) {
    SuppporterInfo info;
    info.kind = reader.Key<TowerKind>(json, record, "kind");
    // From here on the record name is built from the kind as well, which replaces the bare name
    // passed in.
    std::string where = DataReader::Where(record, info.kind);
    info.name = reader.String(json, where, "name");
    info.hero = reader.Bool(json, where, "hero");
    // Uses the kind read above as the last argument, so this line must stay after it.
    info.appearance = reader.Enum(json, where, "appearance", info.kind);
    info.description = reader.String(json, where, "description");
    info.cost = reader.Int(json, where, "cost");
    info.earnings = reader.Int(json, where, "earnings");
    info.successors = reader.EnumList<TowerKind>(json, where, "successors");
    return info;
}

}  // namespace Project
