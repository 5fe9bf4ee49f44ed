/*
 * Opens the stage list as the sole entry in the screen history: the view is created, given its
 * context and returned wrapped in a screen model.
 */
#include "game/screens/menu/StageListScreenFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/common/ScreenModel.h"
#include "game/screens/menu/StageListScreenView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> StageListScreenFactory::Instantiate(bool backdoor) {
    StageListScreenView& view = StageListScreenView::Create();
    view.SetContext(backdoor);
    // Clearing has to come first, or the entry added next would be wiped too.
    Orvane::Core::Transitioner::Clear();
    Orvane::Core::Transitioner::AddToHistory([backdoor] { return Instantiate(backdoor); }, 1);
    return ScreenModel::Of(view);
}

}  // namespace Project
