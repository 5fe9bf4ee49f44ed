/*
 * Writes analytics events as JSON lines to a log file in the data folder. Both Send methods shape
 * an event into an ordered JSON object and pass it to Append, which checks the setting and then
 * adds the line.
 */
#include "game/services/LocalAnalyticsSink.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SettingsFile.h"

namespace Project {
namespace {

const char* LevelEventName(IAnalyticsService::LevelEvent event) {
    switch (event) {
        case IAnalyticsService::LevelEvent::Start:
            return "level_start";
        case IAnalyticsService::LevelEvent::Complete:
            return "level_complete";
        case IAnalyticsService::LevelEvent::Fail:
            return "level_fail";
        case IAnalyticsService::LevelEvent::Quit:
            return "level_quit";
    }
    // Reached only by a value outside the four enumerators, such as one made by a cast.
    return "level_unknown";
}

}  // namespace

void LocalAnalyticsSink::SendLevelEvent(LevelEvent event, int levelIndex) {
    Append({{"event", LevelEventName(event)}, {"level_index", levelIndex}});
}

void LocalAnalyticsSink::SendCustomEvent(const std::string& name,
                                         const IAnalyticsManager::EventData& parameters) {
    // Starts as an object so that an event without parameters is written with {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = value;
    }
    Append({{"event", name}, {"parameters", values}});
}

std::filesystem::path LocalAnalyticsSink::File() {
    return Engine::DataFolder::Path() / "Analytics.jsonl";
}

bool LocalAnalyticsSink::Enabled() {
    const auto settings = Engine::SettingsFile::Load("Analytics");
    auto it = settings.find("Enabled");
    // A missing or non-boolean value counts as off; the type is tested first because get<bool>
    // throws on other types.
    return it != settings.end() && it->is_boolean() && it->get<bool>();
}

void LocalAnalyticsSink::Append(const nlohmann::ordered_json& line) {
    if (!Enabled()) {
        return;
    }
    std::ofstream out(File(), std::ios::app);
    out << line.dump() << '\n';
    // A failed open also leaves the stream in a failed state, so it is reported here too.
    if (!out) {
        Engine::Log::Warning("Could not write the analytics log " + File().string());
    }
}

}  // namespace Project
