/*
 * Converts one kill count and the kind name it belongs to into a JSON object and back, refusing
 * input that is not an object.
 */
#include "game/progress/EnemyRecordData.h"

#include "game/progress/RecordJson.h"

namespace Project {

nlohmann::ordered_json EnemyRecordData::ToJson() const {
    return {{"enemyKind", enemyKind}, {"killCount", killCount}};
}

EnemyRecordData EnemyRecordData::FromJson(const nlohmann::ordered_json& json) {
    RecordJson::RequireObject(json, "EnemyRecordData");
    EnemyRecordData data;
    RecordJson::Read(json, "enemyKind", data.enemyKind);
    RecordJson::Read(json, "killCount", data.killCount);
    return data;
}

}  // namespace Project
