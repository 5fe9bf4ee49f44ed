#pragma once

#include "game/services/IAnalyticsManager.h"

namespace Project {

// The default of every game context: reports nothing.
class EmptyAnalyticsManager : public IAnalyticsManager {
public:
    void LevelStart() override {}
    void LevelComplete() override {}
    void LevelFail() override {}
    void LevelQuit() override {}
    EventData GetEventData() const override { return {}; }
};

}  // namespace Project
