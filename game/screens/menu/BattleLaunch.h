#pragma once

#include <functional>
#include <memory>

#include "game/stages/GameContext.h"

namespace Project {

// Starts a battle from a menu behind a loading screen. When the battle exists `onCreated` runs; when
// it cannot be built the player stays on the menu, a popup says so, and `onFailed` runs.
class BattleLaunch {
public:
    static constexpr const char* failedTitle = "The battle could not be loaded";

    static void Start(std::shared_ptr<GameContext> context, std::function<void()> onCreated,
                      std::function<void()> onFailed);
};

}  // namespace Project
