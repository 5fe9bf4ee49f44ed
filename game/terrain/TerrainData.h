#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace Project {

// A stage layout read from a terrain image; addresses are shifted so the extent starts at (0, 0).
struct TerrainData {
    std::vector<std::vector<glm::ivec2>> routes;
    std::vector<glm::ivec2> starts;
    std::vector<glm::ivec2> ends;
    std::vector<glm::ivec2> walkables;
    std::vector<glm::ivec2> foundations;
    std::vector<glm::ivec2> walls;
    std::vector<glm::ivec2> decorations;
    std::vector<glm::ivec2> midpoints;
    std::vector<glm::ivec2> lands;
    glm::ivec2 min{0, 0};
    glm::ivec2 max{0, 0};

    bool operator==(const TerrainData&) const = default;
};

}  // namespace Project
