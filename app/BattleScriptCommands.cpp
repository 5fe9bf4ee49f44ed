#include "app/BattleScriptCommands.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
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

void BattleScriptCommands::Run(const std::string& name, const std::vector<std::string>& args) {
    const Project::CommandResult result = Project::BattleCommands::Execute(name, args);
    if (result.accepted) {
        return;
    }
    std::string line = name;
    for (const auto& arg : args) {
        line += " " + arg;
    }
    const std::string message =
        "frame " + std::to_string(Engine::Time::frameCount) + ": " + line + " refused: " + result.reason;
    Engine::Log::Warning(message);
    // Release builds keep the log off; whoever drives a script still learns why.
    std::fprintf(stderr, "zenkel: %s\n", message.c_str());
}

}  // namespace App
