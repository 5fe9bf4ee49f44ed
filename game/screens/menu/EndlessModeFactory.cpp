#include "game/screens/menu/EndlessModeFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/menu/EndlessModeView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> EndlessModeFactory::Instantiate() {
    Orvane::Core::Transitioner::AddToHistory([] { return Instantiate(); }, 1);
    EndlessModeView& view = EndlessModeView::Create();
    // The scene owns the view; the handle only refers to it.
    return std::shared_ptr<Orvane::Core::IModel>(std::shared_ptr<void>(), &view);
}

}  // namespace Project
