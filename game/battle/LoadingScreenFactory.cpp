/*
 * Loads the loading screen's prefab on its own tier and fills in the message. A prefab without the
 * view throws, so callers get a reference that needs no null check.
 */
#include "game/battle/LoadingScreenFactory.h"

#include "engine/core/Error.h"
#include "game/framework/ScreenLoader.h"

namespace Project {

LoadingScreenView& LoadingScreenFactory::Instantiate(const std::string& message) {
    auto* screen = Orvane::Core::ScreenLoader::Load<LoadingScreenView>(LoadingScreenView::prefabPath,
                                                                       LoadingScreenView::tier);
    if (!screen) {
        throw Engine::Error(std::string("Prefab ") + LoadingScreenView::prefabPath +
                            " has no LoadingScreenView");
    }
    screen->SetMessage(message);
    return *screen;
}

}  // namespace Project
