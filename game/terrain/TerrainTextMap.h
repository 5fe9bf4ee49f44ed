#pragma once

#include <string>
#include <string_view>

#include "engine/resources/Image.h"

namespace Project {

// The readable form of a terrain image: one character per tile, top row first.
//   ~ sea   . land   # route   S start   E end   F foundation   W wall   D decoration
//   0-9 then a-z     route waypoints, visited in that order
// Lines starting with ';' are comments; the writer puts the legend there.
class TerrainTextMap {
public:
    static constexpr std::string_view kWaypoints = "0123456789abcdefghijklmnopqrstuvwxyz";

    // Throws Engine::Error naming the line and column of the first fault.
    static Engine::Image Parse(std::string_view text);
    // Throws Engine::Error naming the first pixel whose colour has no character.
    static std::string Format(const Engine::Image& image);
};

}  // namespace Project
