#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/stages/GameContext.h"

namespace Project {

class GameView;

// The one way a battle is made.
class GameFactory {
public:
    // The battle for `context`, set up and running, with the pools it draws from filled. A battle
    // that fails to build leaves nothing behind and throws Engine::Error naming the fault.
    static GameView& Instantiate(std::shared_ptr<GameContext> context);
    // Shows the loading screen with the stage's title, waits a second of real time, builds the battle,
    // waits another, closes the screen and calls `done` with the battle. When the build fails the
    // screen closes at once, the fault is logged, `failed` hears the reason (without it the player
    // goes back to the screen that asked) and `done` gets null. A request while a battle is loading
    // is ignored.
    static void InstantiateWithLoadingScreen(std::shared_ptr<GameContext> context,
                                             std::function<void(GameView*)> done = nullptr,
                                             std::function<void(const std::string&)> failed = nullptr);
    static bool IsLoading() { return loading; }
    // Lets stage code start battles through BattleStarter. Requests while one is loading or live are ignored.
    static void Install();

private:
    static inline bool loading = false;
};

}  // namespace Project
