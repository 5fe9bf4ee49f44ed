/*
 * Turns a set of debug flags into a JSON object and back; a flag that is missing from the stored
 * text reads as false.
 */
#include "game/progress/DebugData.h"

#include "game/progress/RecordJson.h"

namespace Project {

nlohmann::ordered_json DebugData::ToJson() const {
    // These keys are the stored format, spelling included: one changed here but not in FromJson
    // would make its flag come back false.
    return {{"debugMode", debugMode},
            {"skipTutotials", skipTutotials},
            {"minimumStage", minimumStage},
            {"hasLotsOfMoney", hasLotsOfMoney},
            {"unlockAllTowers", unlockAllTowers},
            {"unlockAllStages", unlockAllStages}};
}

DebugData DebugData::FromJson(const nlohmann::ordered_json& json) {
    RecordJson::RequireObject(json, "DebugData");
    DebugData data;
    RecordJson::Read(json, "debugMode", data.debugMode);
    RecordJson::Read(json, "skipTutotials", data.skipTutotials);
    RecordJson::Read(json, "minimumStage", data.minimumStage);
    RecordJson::Read(json, "hasLotsOfMoney", data.hasLotsOfMoney);
    RecordJson::Read(json, "unlockAllTowers", data.unlockAllTowers);
    RecordJson::Read(json, "unlockAllStages", data.unlockAllStages);
    return data;
}

}  // namespace Project
