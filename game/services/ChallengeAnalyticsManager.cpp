/*
 * Turns level start, complete, fail and quit into custom events, sent through whichever service
 * Analytics holds at that moment.
 */
#include "game/services/ChallengeAnalyticsManager.h"

#include "game/services/Analytics.h"

namespace Project {

// The parameters are built once here, so changing level afterwards alters GetEventData but not
// what the events carry.
ChallengeAnalyticsManager::ChallengeAnalyticsManager(int level)
    : level(level), eventParameters{{"level_index", level}} {}

void ChallengeAnalyticsManager::LevelStart() {
    Send("challenge_start");
}

void ChallengeAnalyticsManager::LevelComplete() {
    Send("challenge_complete");
}

void ChallengeAnalyticsManager::LevelFail() {
    Send("challenge_fail");
}

void ChallengeAnalyticsManager::LevelQuit() {
    Send("challenge_quit");
}

IAnalyticsManager::EventData ChallengeAnalyticsManager::GetEventData() const {
    return {{"type", "challenge"}, {"level_index", level}};
}

void ChallengeAnalyticsManager::Send(const std::string& name) const {
    Analytics::Service().SendCustomEvent(name, eventParameters);
}

}  // namespace Project
