#pragma once

#include "game/services/IAnalyticsManager.h"
#include "game/services/IAnalyticsService.h"

namespace Project {

// Exercise battles report the standard level events with the exercise level.
class ExerciseAnalyticsManager : public IAnalyticsManager {
public:
    explicit ExerciseAnalyticsManager(int level) : level(level) {}

    void LevelStart() override;
    void LevelComplete() override;
    void LevelFail() override;
    void LevelQuit() override;
    EventData GetEventData() const override;

    int level;

private:
    void Send(IAnalyticsService::LevelEvent event) const;
};

}  // namespace Project
