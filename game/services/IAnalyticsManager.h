#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace Project {

// What a battle reports about its start and outcome; each game context carries one.
class IAnalyticsManager {
public:
    using EventData = std::map<std::string, nlohmann::json>;

    virtual ~IAnalyticsManager() = default;

    virtual void LevelStart() = 0;
    virtual void LevelComplete() = 0;
    virtual void LevelFail() = 0;
    virtual void LevelQuit() = 0;
    virtual EventData GetEventData() const = 0;
};

}  // namespace Project
