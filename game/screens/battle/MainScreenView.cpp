/*
 * Loads a screen that adds no behaviour of its own.
 */
#include "game/screens/battle/MainScreenView.h"

#include "game/framework/ScreenLoader.h"

namespace Project {

MainScreenView& MainScreenView::Create() {
    return *Orvane::Core::ScreenLoader::Load<MainScreenView>(path, tier);
}

}  // namespace Project
