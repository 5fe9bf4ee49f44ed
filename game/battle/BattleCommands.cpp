/*
 * Maps script names to handlers that check the battle's state and then act on the GameView.
 * Execute finds the handler and the current battle, and the handler turns text arguments into
 * typed ones before calling the matching method. Those methods can also be called directly, so
 * rules about state and range sit in them and not in the table. A refusal returns before anything
 * is changed.
 */
#include "game/battle/BattleCommands.h"

#include <charconv>
#include <map>

#include "engine/core/Time.h"
#include "game/battle/GameView.h"

namespace Project {

namespace {
std::map<std::string, BattleCommands::Handler>& Table() {
    // Built on the first call, so Register can add to it at any time, even before the first
    // command runs.
    static std::map<std::string, BattleCommands::Handler> table{
        {"start-wave", [](GameView& battle,
                          const BattleCommands::Arguments&) { return BattleCommands::StartWave(battle); }},
        {"speed",
         [](GameView& battle, const BattleCommands::Arguments& arguments) {
             int speed = 0;
             const std::string text = arguments.empty() ? std::string() : arguments[0];
             // Parsing must use up the whole text: "5" passes, while "5x" stops early and "" gives
             // an error, and both are refused.
             auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
             if (arguments.size() != 1 || error != std::errc() || end != text.data() + text.size()) {
                 return CommandResult::Refuse("speed needs one whole number from 1 to 5");
             }
             return BattleCommands::SetSpeed(battle, speed);
         }},
        {"pause",
         [](GameView& battle, const BattleCommands::Arguments&) { return BattleCommands::Pause(battle); }},
        {"resume",
         [](GameView& battle, const BattleCommands::Arguments&) { return BattleCommands::Resume(battle); }},
        {"quit",
         [](GameView& battle, const BattleCommands::Arguments&) { return BattleCommands::Quit(battle); }},
        {"restart",
         [](GameView& battle, const BattleCommands::Arguments&) { return BattleCommands::Restart(battle); }},
    };
    return table;
}

// Asked before the Interval check in StartWave, since a won or lost battle is not in Interval
// either and would be told that a wave is running.
bool Over(const GameView& battle) {
    return battle.State.Value() == GameState::Win || battle.State.Value() == GameState::Lose;
}
}  // namespace

CommandResult BattleCommands::StartWave(GameView& battle) {
    if (battle.IsPaused()) {
        return CommandResult::Refuse("the game is paused");
    }
    if (Over(battle)) {
        return CommandResult::Refuse("the battle is over");
    }
    if (battle.State.Value() != GameState::Interval) {
        return CommandResult::Refuse("a wave is already running");
    }
    battle.StartWave();
    return CommandResult::Accept();
}

CommandResult BattleCommands::SetSpeed(GameView& battle, int speed) {
    // The range comes before the pause check, so a speed of 9 gets the range message even in a
    // paused game.
    if (speed < minSpeed || speed > maxSpeed) {
        return CommandResult::Refuse("speed must be from 1 to 5, not " + std::to_string(speed));
    }
    if (battle.IsPaused()) {
        return CommandResult::Refuse("the game is paused; resume first");
    }
    Engine::Time::timeScale = static_cast<float>(speed);
    return CommandResult::Accept();
}

CommandResult BattleCommands::Pause(GameView& battle) {
    if (battle.IsPaused()) {
        return CommandResult::Refuse("the game is already paused");
    }
    // Resume makes this same call, so the IsPaused check is what tells the two commands apart.
    battle.OnPauseGame();
    return CommandResult::Accept();
}

CommandResult BattleCommands::Resume(GameView& battle) {
    if (!battle.IsPaused()) {
        return CommandResult::Refuse("the game is not paused");
    }
    battle.OnPauseGame();
    return CommandResult::Accept();
}

CommandResult BattleCommands::Quit(GameView& battle) {
    battle.Exit();
    return CommandResult::Accept();
}

CommandResult BattleCommands::Restart(GameView& battle) {
    battle.Restart();
    return CommandResult::Accept();
}

CommandResult BattleCommands::Execute(const std::string& name, const Arguments& arguments) {
    auto found = Table().find(name);
    // The name is looked up before the battle, so an unknown command is reported as such even when
    // no battle runs.
    if (found == Table().end()) {
        return CommandResult::Refuse("unknown battle command '" + name + "'");
    }
    GameView* battle = GameView::Instance();
    if (!battle) {
        return CommandResult::Refuse("no battle is running");
    }
    return found->second(*battle, arguments);
}

void BattleCommands::Register(const std::string& name, Handler handler) {
    // Assigning through the index replaces an existing handler, built-in ones included.
    Table()[name] = std::move(handler);
}

std::vector<std::string> BattleCommands::Names() {
    std::vector<std::string> names;
    // The map keeps its keys sorted, so the names come out in alphabetical order, not in order of
    // registration.
    for (const auto& [name, handler] : Table()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Project
