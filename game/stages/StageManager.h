#pragma once

#include <memory>
#include <string>

#include "game/stages/GameContext.h"

namespace Project {

// Lookups over the stage catalogue (loaded on first use).
class StageManager {
public:
    static int TotalNumberOfStages();
    // First match, exact and case-sensitive; -1 when there is none.
    static int GetStageIndex(const std::string& stageId);
    static std::shared_ptr<GameContext> GetDataByID(const std::string& stageId);
};

}  // namespace Project
