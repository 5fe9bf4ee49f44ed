#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "game/services/IAnalyticsService.h"

namespace Project {

// Appends one JSON line per event to "Analytics.jsonl" in the data folder, only while the setting
// "Settings/Analytics" "Enabled" is true (off as shipped; the player's folder may switch it on).
// Nothing leaves the device.
class LocalAnalyticsSink : public IAnalyticsService {
public:
    void SendLevelEvent(LevelEvent event, int levelIndex) override;
    void SendCustomEvent(const std::string& name, const IAnalyticsManager::EventData& parameters) override;

    static std::filesystem::path File();
    static bool Enabled();

private:
    static void Append(const nlohmann::ordered_json& line);
};

}  // namespace Project
