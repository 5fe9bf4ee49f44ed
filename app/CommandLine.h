#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    bool help = false;
    bool headless = false;
    int frames = 0;  // 0: until quit
    std::string screenshot;
    bool demo = false;
    bool validateAssets = false;
    std::string assetsDir;
    // A battle to play without menus: stage id, difficulty 0 to 2, waves started by themselves.
    std::string battle;
    int difficulty = 0;
    bool autoWaves = false;
    // The battle's outcome seed, a recording to write or play back, and the bot to play it.
    std::optional<std::uint32_t> seed;
    std::string record;
    std::string replay;
    std::string autoplay;
};

// Parses argv; returns none and fills `error` for an unknown option or a bad value.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace App
