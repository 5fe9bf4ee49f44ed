// Terrain images as the game finds them on disk: any bytes, decoded as a PNG of at most a terrain's
// size and read into routes. Every fault must be an Engine::Error.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/terrain/TerrainReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    try {
        Project::TerrainReader::ReadPng(std::span<const uint8_t>(data, size), "Terrains/Fuzzed");
    } catch (const Engine::Error&) {
    }
    return 0;
}
