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
    std::string dataDir;
    int windowWidth = 0;  // 0: the platform's default size
    int windowHeight = 0;
    std::optional<std::uint32_t> seed;
    std::string script;
    std::string report;
    // A battle to play without menus: stage id, difficulty 0 to 2, waves started by themselves.
    std::string battle;
    int difficulty = 0;
    bool autoWaves = false;
    // A recording to write or play back, and the bot to play the battle.
    std::string record;
    std::string replay;
    std::string autoplay;
};

// Parses argv; returns none and fills `error` for an unknown option or a bad value.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace App
