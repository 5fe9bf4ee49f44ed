/*
 * Creates a veil screen, ties it to the given parent so both close together, and returns its
 * model.
 */
#include "game/screens/menu/VeilScreenFactory.h"

#include "game/screens/common/ScreenModel.h"
#include "game/screens/menu/VeilScreenView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> VeilScreenFactory::Instantiate(Orvane::Core::IModel& parentScreen) {
    VeilScreenView& view = VeilScreenView::Create();
    view.SetParentScreen(parentScreen);
    return ScreenModel::Of(view);
}

}  // namespace Project
