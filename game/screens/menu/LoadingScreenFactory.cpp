/*
 * Loads the card, sets its message and returns it wrapped as a model, which is the handle the
 * caller later disposes.
 */
#include "game/screens/menu/LoadingScreenFactory.h"

#include "game/screens/menu/LoadingScreenView.h"
#include "game/screens/menu/ScreenModel.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> LoadingScreenFactory::Instantiate(const std::string& message) {
    LoadingScreenView& view = LoadingScreenView::Create();
    view.SetMessage(message);
    return ScreenModel::Of(view);
}

}  // namespace Project
