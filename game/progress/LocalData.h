/*
 * Groups the player's counters with the stage and enemy records, so that they are written and read
 * as one JSON object.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "game/progress/EnemyRecordData.h"
#include "game/progress/GamePlayerData.h"
#include "game/progress/StageRecordData.h"

namespace Project {

// The player's progress.
class LocalData {
public:
    static constexpr std::string_view TypeName = "Project.LocalData";

    GamePlayerData player;
    // TowerUnlocker takes the length of this list as the player's progress towards new kinds.
    std::vector<StageRecordData> stageRecords;
    std::vector<EnemyRecordData> enemyRecords;

    nlohmann::ordered_json ToJson() const;
    static LocalData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Project
