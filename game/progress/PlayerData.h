#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "game/progress/StageRecordData.h"

namespace Project {

// The older save form; its store is opened at start-up but nothing reads or saves it.
class PlayerData {
public:
    static constexpr std::string_view TypeName = "Project.PlayerData";

    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    bool hapticVibration = true;
    std::vector<StageRecordData> stageResults;

    nlohmann::ordered_json ToJson() const;
    static PlayerData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Project
