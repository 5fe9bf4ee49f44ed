/*
 * Nests the player record and the two record lists in one JSON object and rebuilds them, each part
 * converted by its own class.
 */
#include "game/progress/LocalData.h"

#include "game/progress/RecordJson.h"

namespace Project {

nlohmann::ordered_json LocalData::ToJson() const {
    return {{"player", player.ToJson()},
            {"stageRecords", RecordJson::WriteList(stageRecords)},
            {"enemyRecords", RecordJson::WriteList(enemyRecords)}};
}

LocalData LocalData::FromJson(const nlohmann::ordered_json& json) {
    RecordJson::RequireObject(json, "LocalData");
    LocalData data;
    RecordJson::Read(json, "player", data.player);
    // One bad entry throws through here, so the progress loads whole or not at all.
    RecordJson::Read(json, "stageRecords", data.stageRecords);
    RecordJson::Read(json, "enemyRecords", data.enemyRecords);
    return data;
}

}  // namespace Project
