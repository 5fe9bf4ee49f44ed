#pragma once

#include <string>

#include "game/services/IAnalyticsManager.h"

namespace Project {

// The analytics service outside the game: standard level events and named custom events.
class IAnalyticsService {
public:
    enum class LevelEvent { Start, Complete, Fail, Quit };

    virtual ~IAnalyticsService() = default;

    virtual void SendLevelEvent(LevelEvent event, int levelIndex) = 0;
    virtual void SendCustomEvent(const std::string& name, const IAnalyticsManager::EventData& parameters) = 0;
};

}  // namespace Project
