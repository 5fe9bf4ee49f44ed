/*
 * Opens the stage entrance in a fixed order: the view is created and filled from the context, then
 * the transitioner is updated, and the view's model is returned.
 */
#include "game/screens/menu/StageEntranceFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/common/ScreenModel.h"
#include "game/screens/menu/StageEntranceView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> StageEntranceFactory::Instantiate(
    std::shared_ptr<GameContext> context) {
    StageEntranceView& view = StageEntranceView::Create();
    view.SetContext(std::move(context));
    Orvane::Core::Transitioner::Update();
    return ScreenModel::Of(view);
}

}  // namespace Project
