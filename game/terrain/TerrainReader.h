#pragma once

#include <string>

#include "engine/resources/Image.h"
#include "game/terrain/TerrainData.h"

namespace Project {

// Turns a terrain image (one pixel per tile, row 0 at the bottom) into routes and tile lists.
// Keeps no state: two reads of the same image give equal results.
class TerrainReader {
public:
    // Loads "Terrains/" + fileName; throws Engine::Error naming the image when it does not exist.
    static TerrainData ReadByFileName(const std::string& fileName);
    static TerrainData Read(const Engine::Image& image);
};

}  // namespace Project
