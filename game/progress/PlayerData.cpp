/*
 * Converts two volumes, a vibration flag and a list of stage results to a JSON object and back.
 */
#include "game/progress/PlayerData.h"

#include "game/progress/RecordJson.h"

namespace Project {

nlohmann::ordered_json PlayerData::ToJson() const {
    return {{"musicVolume", musicVolume},
            {"soundVolume", soundVolume},
            {"hapticVibration", hapticVibration},
            {"stageResults", RecordJson::WriteList(stageResults)}};
}

PlayerData PlayerData::FromJson(const nlohmann::ordered_json& json) {
    RecordJson::RequireObject(json, "PlayerData");
    PlayerData data;
    RecordJson::Read(json, "musicVolume", data.musicVolume);
    RecordJson::Read(json, "soundVolume", data.soundVolume);
    RecordJson::Read(json, "hapticVibration", data.hapticVibration);
    // The entries have the same form as those in LocalData::stageRecords; a missing key leaves the
    // list empty.
    RecordJson::Read(json, "stageResults", data.stageResults);
    return data;
}

}  // namespace Project
