#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Project {

// One battle as a file: what was played (stage, difficulty, seed, game version) and every command the
// battle accepted with the fixed step it was applied at, then where it ended and the state hash there.
struct BattleRecording {
    static constexpr const char* format = "zenkel-battle-recording";
    static constexpr int formatVersion = 1;

    struct Command {
        long long step = 0;
        std::string name;
        std::vector<std::string> arguments;
    };

    std::string gameVersion;
    std::string stage;
    int difficulty = 0;
    std::uint32_t seed = 1;
    std::vector<Command> commands;
    // The step the recording ended at, and the battle's state hash there.
    long long steps = 0;
    std::string stateHash;

    nlohmann::ordered_json ToJson() const;
    // The recording in `text`, or none with `error` saying what is wrong. A recording made by another
    // game version is refused: the same commands need not give the same battle there.
    static std::optional<BattleRecording> Parse(const std::string& text, std::string& error);
    static std::optional<BattleRecording> Load(const std::string& path, std::string& error);
    bool Save(const std::string& path, std::string& error) const;
};

}  // namespace Project
