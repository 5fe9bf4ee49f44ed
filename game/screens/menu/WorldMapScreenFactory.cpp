/*
 * Resets the transition history to one entry that recreates the world map, then creates and fills
 * the screen.
 */
#include "game/screens/menu/WorldMapScreenFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/common/ScreenModel.h"
#include "game/screens/menu/WorldMapScreenView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> WorldMapScreenFactory::Instantiate(bool backdoor, bool isUnlockAllStage,
                                                                         int unlockStage) {
    Orvane::Core::Transitioner::Clear();
    // Only backdoor is captured: a map opened with unlockStage 5 comes back with unlockStage 1 and
    // unlock-all off.
    Orvane::Core::Transitioner::AddToHistory([backdoor] { return Instantiate(backdoor, false, 1); }, 1);
    WorldMapScreenView& view = WorldMapScreenView::Create();
    view.SetContext(backdoor, isUnlockAllStage, unlockStage);
    return ScreenModel::Of(view);
}

}  // namespace Project
