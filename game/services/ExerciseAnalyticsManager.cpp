/*
 * Maps the level callbacks to the service's standard level events, each sent with the exercise
 * level.
 */
#include "game/services/ExerciseAnalyticsManager.h"

#include "game/services/Analytics.h"

namespace Project {

void ExerciseAnalyticsManager::LevelStart() {
    Send(IAnalyticsService::LevelEvent::Start);
}

void ExerciseAnalyticsManager::LevelComplete() {
    Send(IAnalyticsService::LevelEvent::Complete);
}

void ExerciseAnalyticsManager::LevelFail() {
    Send(IAnalyticsService::LevelEvent::Fail);
}

void ExerciseAnalyticsManager::LevelQuit() {
    Send(IAnalyticsService::LevelEvent::Quit);
}

IAnalyticsManager::EventData ExerciseAnalyticsManager::GetEventData() const {
    // The type value tells this data apart from the challenge manager's, which uses the same
    // level_index key.
    return {{"type", "exercise"}, {"level_index", level}};
}

void ExerciseAnalyticsManager::Send(IAnalyticsService::LevelEvent event) const {
    Analytics::Service().SendLevelEvent(event, level);
}

}  // namespace Project
