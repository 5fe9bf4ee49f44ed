#pragma once

#include <string>
#include <utility>

namespace Project {

// The answer to a player command: accepted, or refused with the reason (and nothing changed).
struct CommandResult {
    bool accepted = true;
    std::string reason;

    static CommandResult Accept() { return {}; }
    static CommandResult Refuse(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return accepted; }
};

}  // namespace Project
