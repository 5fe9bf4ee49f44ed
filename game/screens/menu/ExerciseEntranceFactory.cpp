#include "game/screens/menu/ExerciseEntranceFactory.h"

#include "game/framework/Transitioner.h"
#include "game/screens/menu/ExerciseEntranceView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> ExerciseEntranceFactory::Instantiate() {
    Orvane::Core::Transitioner::AddToHistory([] { return Instantiate(); }, 1);
    ExerciseEntranceView& view = ExerciseEntranceView::Create();
    // The scene owns the view; the handle only refers to it.
    return std::shared_ptr<Orvane::Core::IModel>(std::shared_ptr<void>(), &view);
}

}  // namespace Project
