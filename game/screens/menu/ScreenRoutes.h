#pragma once

#include <functional>
#include <memory>

#include "game/framework/IModel.h"

namespace Project {

// Menu screens that other parts of the game build: each installs its opener here, so the menus
// can reach it without depending on it. Opening one that is not installed tells the player so.
class ScreenRoutes {
public:
    using Opener = std::function<std::shared_ptr<Orvane::Core::IModel>()>;

    static inline Opener exerciseEntrance;
    static inline Opener enemyDictionary;
    static inline Opener towerDictionary;
    static inline Opener endlessMode;
    static inline Opener settings;
    // Plays the opening story and calls its argument once at the end (or the skip).
    static inline std::function<void(std::function<void()>)> openingStory;

    // False (after a popup) when the screen is not in this build.
    static bool Open(const Opener& opener);
    static void ResetForTests();
};

}  // namespace Project
