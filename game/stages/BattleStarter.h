#pragma once

#include <functional>
#include <memory>

#include "game/data/GameState.h"
#include "game/stages/GameContext.h"
#include "game/stages/IBattle.h"

namespace Project {

// The seam between stage code and the battle factory: the battle installs its factory here at
// start-up, and stage code starts battles through it without depending on the battle.
class BattleStarter {
public:
    struct Request {
        std::shared_ptr<GameContext> context;
        bool withLoadingScreen = true;
        // Called on every state change of the battle once it exists; may be empty.
        std::function<void(GameState)> onStateChanged;
    };
    // Returns the battle when it exists at once (no loading screen), else none.
    using Factory = std::function<std::shared_ptr<IBattle>(const Request&)>;

    static void SetFactory(Factory factory);
    // Throws Engine::Error when no factory is installed.
    static std::shared_ptr<IBattle> Start(const Request& request);

    // The exit of a battle: back to the screen before it.
    static void Back();

private:
    static Factory& CurrentFactory();
};

}  // namespace Project
