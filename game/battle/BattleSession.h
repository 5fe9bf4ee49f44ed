#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/battle/BattleRecording.h"

namespace Engine {
class Application;
}

namespace Project {

// A command-line battle with its extras: a seed for the outcome, a recording of its commands, the
// replay of one, the bot. Commands are applied at fixed-step boundaries, and the state hash is taken
// at each boundary until the battle is over, so a recording and its replay end on the same hash.
class BattleSession {
public:
    struct Options {
        std::string stageId;
        int difficulty = 0;
        std::optional<std::uint32_t> seed;
        bool autoWaves = false;
        // Where to write the recording; empty for none.
        std::string recordFile;
        // A recording to play back (its stage, difficulty and seed win over the above).
        std::string replayFile;
        // "careful" or "strong" to let the bot play; empty for none.
        std::string autoplay;
    };

    // Sets the battle up on `app`; false with `error` for a bad stage, recording or bot.
    static bool Start(Engine::Application& app, const Options& options, std::string& error);
    // After the run: writes the recording if one was asked for; false with `error` when it cannot.
    static bool Finish(std::string& error);
    // The battle report with the state hash, the step it was taken at and, for a replay, whether it
    // matches the recording's.
    static nlohmann::ordered_json Report();
};

}  // namespace Project
