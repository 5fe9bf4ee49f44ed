/*
 * Fits a stage context with what a challenge needs: locked units, analytics, an exit and a result
 * recorder. The context passed in is changed in place, so a catalogue entry keeps these settings
 * afterwards.
 */
#include "game/stages/ChallengeContextBuilder.h"

#include "engine/core/Clock.h"
#include "game/progress/DataRecorder.h"
#include "game/progress/TowerUnlocker.h"
#include "game/services/ChallengeAnalyticsManager.h"
#include "game/stages/BattleStarter.h"

namespace Project {

std::shared_ptr<GameContext> ChallengeContextBuilder::Build(int stageIndex,
                                                            std::shared_ptr<GameContext> gameContext) {
    // The same context can come through here more than once; without clearing, its locked units
    // would be listed again and ones unlocked since would stay locked.
    gameContext->lockedTowers.clear();
    for (const auto& availability : TowerUnlocker::GetAvailabilities(gameContext->IsBackDoor)) {
        if (!availability.unlocked) {
            gameContext->lockedTowers.push_back(availability.towerKind);
        }
    }
    gameContext->ads = true;
    gameContext->analyticsManager = std::make_shared<ChallengeAnalyticsManager>(stageIndex);
    gameContext->exitCallback = [] { BattleStarter::Back(); };
    // The context owns this callback, so it must not keep the context alive itself.
    std::weak_ptr<GameContext> weak = gameContext;
    gameContext->resultCallback = [weak](const GameResultData& result) {
        auto context = weak.lock();
        // A loss records nothing, and neither does a result that arrives after the context is
        // gone.
        if (context && result.result) {
            DataRecorder::SetWorldGameResult(context->stageId, 0, 0, Engine::Clock::Now(),
                                             result.enemyRecords);
        }
    };
    return gameContext;
}

}  // namespace Project
