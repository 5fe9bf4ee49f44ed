/*
 * Converts the two volumes and the vibration flag to a JSON object and back. A missing key leaves
 * a volume at 1.0 or the vibration on, as in a new object.
 */
#include "game/progress/PreferenceData.h"

#include "game/progress/RecordJson.h"

namespace Project {

nlohmann::ordered_json PreferenceData::ToJson() const {
    return {{"musicVolume", musicVolume}, {"soundVolume", soundVolume}, {"hapticVibration", hapticVibration}};
}

PreferenceData PreferenceData::FromJson(const nlohmann::ordered_json& json) {
    RecordJson::RequireObject(json, "PreferenceData");
    PreferenceData data;
    RecordJson::Read(json, "musicVolume", data.musicVolume);
    RecordJson::Read(json, "soundVolume", data.soundVolume);
    RecordJson::Read(json, "hapticVibration", data.hapticVibration);
    return data;
}

}  // namespace Project
