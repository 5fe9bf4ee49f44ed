#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/resources/FieldReader.h"
#include "game/framework/AbstractView.h"

namespace Project {

// The island under the board: a plane piece on every land tile and one shore piece on every sea
// cell next to the land, chosen by which of its four sides touch land.
class IslandView : public Orvane::Core::AbstractView {
public:
    static constexpr int seed = 0;

    std::vector<std::string> planePrefabs;
    std::vector<std::string> cornerPrefabs;
    std::vector<std::string> notchPrefabs;
    std::vector<std::string> gapPrefabs;
    std::vector<std::string> edgePrefabs;
    std::vector<std::string> holePrefabs;

    struct Piece {
        enum class Kind { None, Corner, Notch, Edge, Gap, Hole } kind = Kind::None;
        float yaw = 0.0f;
    };
    // The shore piece of a sea cell from land above, right, below and left of it.
    static Piece ShorePiece(bool up, bool right, bool down, bool left);
    // Sea cells touching the land, in the order they are first met.
    static std::vector<glm::ivec2> Border(const std::vector<glm::ivec2>& tiles);

    void SetData(const std::vector<glm::ivec2>& tiles);

    static void Bind(IslandView& self, Engine::FieldReader& fields);

private:
    void Place(const std::string& prefab, glm::ivec2 address, float yaw);
};

}  // namespace Project
