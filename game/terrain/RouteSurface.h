#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace Project {

// The flat mesh of the walkable tiles. Every tile is four quarter squares whose UVs pick cells of a
// 2 x 2 atlas (0 open road, 1 inner corner, 2 edge, 3 outer corner) so roads join up.
class RouteSurface {
public:
    enum class Shape {
        Isolated,  // no neighbour, or all four
        DeadEnd,
        Straight,
        CornerDiagonal,  // corner whose inner diagonal tile is walkable too
        Corner,
        JunctionBoth,
        JunctionFirst,
        JunctionSecond,
        JunctionNone,
    };
    struct TileShape {
        Shape shape = Shape::Isolated;
        int rotation = 0;  // quarter-turns anticlockwise
        bool operator==(const TileShape&) const = default;
    };
    using Tiles = std::vector<glm::ivec2>;
    // Two draws in [0, 1] per tile mirror its UVs, so the surface differs a little from play to play.
    using Draw = std::function<float()>;

    static TileShape Classify(const Tiles& tiles, glm::ivec2 address);
    static std::array<glm::vec2, 16> ShapeUVs(const TileShape& shape, bool mirrorU, bool mirrorV);
    // 16 vertices, 8 triangles and 16 UVs per tile, in tile order, at height 0.
    static std::shared_ptr<Engine::Mesh> Build(const Tiles& tiles, const Draw& draw);
};

}  // namespace Project
