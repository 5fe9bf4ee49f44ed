#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/battle/CommandResult.h"

namespace Project {

class GameView;

// Everything a player can do in a battle, for the interface and scripts alike. Each command checks
// that it may run first; a refused one says why and changes nothing.
class BattleCommands {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<CommandResult(GameView&, const Arguments&)>;

    static constexpr int minSpeed = 1;
    static constexpr int maxSpeed = 5;

    static CommandResult StartWave(GameView& battle);
    static CommandResult SetSpeed(GameView& battle, int speed);
    static CommandResult Pause(GameView& battle);
    static CommandResult Resume(GameView& battle);
    static CommandResult Quit(GameView& battle);
    static CommandResult Restart(GameView& battle);

    // A command by its script name ("start-wave", "speed 5", ...) on the current battle.
    static CommandResult Execute(const std::string& name, const Arguments& arguments);
    // Adds or replaces a named command; later features (units, skills) add theirs here.
    static void Register(const std::string& name, Handler handler);
    static std::vector<std::string> Names();
};

}  // namespace Project
