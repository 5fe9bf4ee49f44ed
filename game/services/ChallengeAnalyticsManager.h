#pragma once

#include <string>

#include "game/services/IAnalyticsManager.h"

namespace Project {

// World-map stage battles report custom "challenge_*" events with the stage's list position.
class ChallengeAnalyticsManager : public IAnalyticsManager {
public:
    explicit ChallengeAnalyticsManager(int level);

    void LevelStart() override;
    void LevelComplete() override;
    void LevelFail() override;
    void LevelQuit() override;
    EventData GetEventData() const override;

    int level;
    EventData eventParameters;

private:
    void Send(const std::string& name) const;
};

}  // namespace Project
