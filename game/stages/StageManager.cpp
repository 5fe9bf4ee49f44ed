/*
 * Searches the catalogue of GameContext from front to back, so a lookup takes longer the more
 * stages there are.
 */
#include "game/stages/StageManager.h"

namespace Project {

int StageManager::TotalNumberOfStages() {
    return static_cast<int>(GameContext::GetList().size());
}

int StageManager::GetStageIndex(const std::string& stageId) {
    const auto& list = GameContext::GetList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->stageId == stageId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<GameContext> StageManager::GetDataByID(const std::string& stageId) {
    const int index = GetStageIndex(stageId);
    // Hands out the catalogue's own object, so changes made through it are seen by every other
    // holder.
    return index < 0 ? nullptr : GameContext::GetList()[static_cast<size_t>(index)];
}

}  // namespace Project
