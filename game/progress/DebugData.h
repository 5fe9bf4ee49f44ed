/*
 * Holds independent on/off flags, all off by default, with their conversion to and from JSON.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Project {

// The hidden debug switches.
class DebugData {
public:
    static constexpr std::string_view TypeName = "Project.DebugData";

    bool debugMode = false;
    bool skipTutotials = false;
    bool minimumStage = false;
    bool hasLotsOfMoney = false;
    // When true, TowerUnlocker::GetAvailabilities lists every kind that is not blocked as
    // unlocked.
    bool unlockAllTowers = false;
    bool unlockAllStages = false;

    nlohmann::ordered_json ToJson() const;
    static DebugData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Project
