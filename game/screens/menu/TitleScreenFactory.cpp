/*
 * Opens the title screen and adds a history entry whose callback builds it anew; unlike the stage
 * list, it leaves earlier history in place.
 */
#include "game/screens/menu/TitleScreenFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/common/ScreenModel.h"
#include "game/screens/menu/TitleScreenView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> TitleScreenFactory::Instantiate() {
    auto model = ScreenModel::Of(TitleScreenView::Create());
    Orvane::Core::Transitioner::AddToHistory([] { return Instantiate(); }, -1);
    return model;
}

}  // namespace Project
