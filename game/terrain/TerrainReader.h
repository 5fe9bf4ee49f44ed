#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/resources/Image.h"
#include "game/terrain/TerrainData.h"

namespace Project {

// Turns a terrain image (one pixel per tile, row 0 at the bottom) into routes and tile lists.
// Keeps no state: two reads of the same image give equal results.
class TerrainReader {
public:
    // Terrains are small; a larger image is refused before its pixels are decoded.
    static constexpr int kMaxSide = 256;

    // Loads "Terrains/" + fileName; throws Engine::Error naming the image when it does not exist
    // or is not a PNG of at most kMaxSide a side.
    static TerrainData ReadByFileName(const std::string& fileName);
    // The same for a PNG file in memory; `name` names it in the error.
    static TerrainData ReadPng(std::span<const uint8_t> bytes, const std::string& name);
    // Throws Engine::Error when the image is larger than kMaxSide or its routes would be huge.
    static TerrainData Read(const Engine::Image& image);
};

}  // namespace Project
