#pragma once

#include <string>
#include <vector>

#include "app/Script.h"

namespace App {

// `at FRAME do NAME ARGS...` lines played as battle commands: the same commands the battle's
// interface calls, refused the same way. A refusal is reported with its reason and changes nothing.
class BattleScriptCommands : public ScriptDoHandler {
public:
    // Queued commands wait for the next fixed step, so a recorded battle replays them exactly.
    explicit BattleScriptCommands(bool queued) : queued(queued) {}

    std::string Check(const std::string& name, const std::vector<std::string>& args) const override;
    void Run(const std::string& name, const std::vector<std::string>& args) override;

private:
    bool queued;
};

}  // namespace App
