/*
 * Checks and runs the battle commands of a script. Check compares only the name with the known
 * commands, while the script is being read. Run later executes the command, and a refusal goes to
 * the log and to stderr without stopping the script. The queued flag decides whether Run executes
 * at once or hands the command to the queue.
 */
#include "app/BattleScriptCommands.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/BattleCommandQueue.h"
#include "game/battle/BattleCommands.h"

namespace App {

std::string BattleScriptCommands::Check(const std::string& name, const std::vector<std::string>&) const {
    const auto names = Project::BattleCommands::Names();
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        return {};
    }
    std::string known;
    for (const auto& each : names) {
        known += (known.empty() ? "" : ", ") + each;
    }
    return "unknown battle command " + name + " (known: " + known + ")";
}

namespace {
void ReportRefusal(const std::string& name, const std::vector<std::string>& args, const std::string& reason) {
    std::string line = name;
    for (const auto& arg : args) {
        line += " " + arg;
    }
    const std::string message =
        "frame " + std::to_string(Engine::Time::frameCount) + ": " + line + " refused: " + reason;
    Engine::Log::Warning(message);
    // Release builds keep the log off; whoever drives a script still learns why.
    std::fprintf(stderr, "zenkel: %s\n", message.c_str());
}
}  // namespace

void BattleScriptCommands::Run(const std::string& name, const std::vector<std::string>& args) {
    if (queued) {
        // The callback may run after this call has returned, so it holds its own copies of name
        // and args instead of references.
        Project::BattleCommandQueue::Submit(name, args, [name, args](const Project::CommandResult& result) {
            if (!result.accepted) {
                ReportRefusal(name, args, result.reason);
            }
        });
        return;
    }
    const Project::CommandResult result = Project::BattleCommands::Execute(name, args);
    if (!result.accepted) {
        ReportRefusal(name, args, result.reason);
    }
}

}  // namespace App
