#pragma once

#include <functional>
#include <memory>
#include <string>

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
        // Called once when the battle exists (also after a loading screen); may be empty.
        std::function<void()> onCreated = nullptr;
        // Called once, with the reason, when the battle could not be built. When set, the caller
        // takes the player back; the factory must not leave the screen as well.
        std::function<void(const std::string&)> onFailed = nullptr;
    };
    // Returns the battle when it exists at once (no loading screen), else none.
    using Factory = std::function<std::shared_ptr<IBattle>(const Request&)>;

    static void SetFactory(Factory factory);
    // Throws Engine::Error when no factory is installed. A factory that throws while building is
    // reported through onFailed when the request has one (then none is returned), else rethrown.
    static std::shared_ptr<IBattle> Start(const Request& request);

    // The exit of a battle: back to the screen before it.
    static void Back();

private:
    static Factory& CurrentFactory();
};

}  // namespace Project
