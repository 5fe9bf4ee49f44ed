#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/battle/BattleCommands.h"

namespace Engine {
class Application;
}

namespace Project {

// Every battle command goes through here, so that each is applied at a fixed-step boundary and the
// battle plays the same whatever the frame rate, speed or drawing: the interface and scripts submit
// from frame code and wait for the next boundary; boundary players (replays, the bot) act at one.
class BattleCommandQueue {
public:
    using Arguments = BattleCommands::Arguments;
    using Done = std::function<void(const CommandResult&)>;
    // Called at every boundary with the step count; runs its commands through Run.
    using Player = std::function<void(long long step)>;
    using Listener = std::function<void(long long step, const std::string& name, const Arguments& arguments)>;

    // Starts a new session (empty queue, no players or listener, step 0) with its boundary in the
    // fixed step of `app`; the boundary of an earlier session stops acting.
    static void Install(Engine::Application& app);

    // From frame code: applied at the next boundary, `done` then gets the answer. While the battle is
    // paused no fixed step runs, so commands are applied in the frame at the step it stands at.
    static void Submit(std::string name, Arguments arguments, Done done = {});
    // The interface's way in: queued like a script's command when a session is installed, so it is
    // recorded and replays the same; applied now in a battle started from the menus.
    static void Send(std::string name, Arguments arguments, Done done = {});
    // A session's boundary is in a running application.
    static bool Installed();
    // At a boundary (inside a player): applied now.
    static CommandResult Run(const std::string& name, const Arguments& arguments);

    static void AddPlayer(Player player);
    // Hears every accepted command with the step it was applied at (the recorder).
    static void SetListener(Listener listener);
    // Fixed steps run with a live battle since the session began; restarts keep counting.
    static long long Step();

private:
    static void Boundary();
    static void ApplyPending();
};

}  // namespace Project
