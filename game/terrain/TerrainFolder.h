#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Project {

// A folder of terrains kept in both forms: <name>.txt (authored) and <name>.png (read by the game).
class TerrainFolder {
public:
    // Writes <name>.png for every <name>.txt; returns the problems found, one line each.
    static std::vector<std::string> Build(const std::filesystem::path& folder);
    // Checks that every text map and image agree exactly in both directions.
    static std::vector<std::string> Check(const std::filesystem::path& folder);
    static std::vector<std::string> Names(const std::filesystem::path& folder);
};

}  // namespace Project
