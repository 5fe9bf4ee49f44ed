/*
 * Carries the player's counters, flags and event list to JSON under fixed keys and back. FromJson
 * starts from a default record and fills in just the keys it finds, so text with fewer keys still
 * loads.
 */
#include "game/progress/GamePlayerData.h"

#include "game/progress/RecordJson.h"

namespace Project {

nlohmann::ordered_json GamePlayerData::ToJson() const {
    return {{"bills", bills},
            {"bestExerciseLevel", bestExerciseLevel},
            {"isSkipExercise", isSkipExercise},
            {"selectedHero", selectedHero},
            {"oneTimeEvents", oneTimeEvents},
            {"bestEndlessLevel", bestEndlessLevel},
            {"stageListMode", stageListMode}};
}

GamePlayerData GamePlayerData::FromJson(const nlohmann::ordered_json& json) {
    RecordJson::RequireObject(json, "GamePlayerData");
    GamePlayerData data;
    RecordJson::Read(json, "bills", data.bills);
    RecordJson::Read(json, "bestExerciseLevel", data.bestExerciseLevel);
    RecordJson::Read(json, "isSkipExercise", data.isSkipExercise);
    RecordJson::Read(json, "selectedHero", data.selectedHero);
    // The list is replaced only after every entry has read as a string; one wrong entry throws out
    // of FromJson.
    RecordJson::Read(json, "oneTimeEvents", data.oneTimeEvents);
    RecordJson::Read(json, "bestEndlessLevel", data.bestEndlessLevel);
    RecordJson::Read(json, "stageListMode", data.stageListMode);
    return data;
}

}  // namespace Project
