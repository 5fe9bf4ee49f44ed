/*
 * Builds the route mesh by matching each tile to a shape and looking up atlas cells for its four
 * quarters. Build lays out the vertices, Classify finds the shape and its rotation from the
 * neighbouring tiles, and ShapeUVs turns both into 16 texture coordinates. The tables describe
 * shapes at rotation 0, with quarters running clockwise from below left, and the vertex, UV and
 * neighbour orders must stay in step with them.
 */
#include "game/terrain/RouteSurface.h"

#include <algorithm>

#include "game/data/VectorExtensions.h"

namespace Project {

namespace {

using Quarter = std::array<int, 2>;  // atlas cell, corner order
using ShapeTable = std::array<Quarter, 4>;

// Lower corner of each atlas cell, by cell number: 2 adds half in u, 1 adds half in v, as
// RouteAtlas::Draw numbers them.
constexpr std::array<glm::vec2, 4> off{{{0.0f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.0f}, {0.5f, 0.5f}}};
// UVs of a cell's four vertices, one row per quarter-turn anticlockwise. High u is the cell's
// outer side: row 0 points it to +x, row 1 to +z, row 2 to -x and row 3 to -z.
constexpr std::array<std::array<glm::vec2, 4>, 4> rots{{
    {{{0.0f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.0f}, {0.5f, 0.5f}}},
    {{{0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}}},
    {{{0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}}},
    {{{0.5f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.5f}}},
}};
// Quarter centres and vertex corners, in tiles (x, z).
constexpr std::array<glm::vec2, 4> quarterCentres{
    {{-0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}, {0.25f, -0.25f}}};
// The order is low-low, low-high, high-low, high-high, the same as in the rows of rots and in the
// triangle indices; changing one alone would twist the texture or the faces.
constexpr std::array<glm::vec2, 4> corners{
    {{-0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}}};

// Entries follow quarterCentres: below left, above left, above right, below right. A straight road
// runs up and down, so its left quarters are {2, 2}, edges facing -x, and its right ones {2, 0},
// facing +x. Isolated has no table, and ShapeUVs returns before asking for it.
const ShapeTable& Table(RouteSurface::Shape shape) {
    using S = RouteSurface::Shape;
    static const ShapeTable deadEnd{{{2, 2}, {3, 1}, {3, 0}, {2, 0}}};
    static const ShapeTable straight{{{2, 2}, {2, 2}, {2, 0}, {2, 0}}};
    static const ShapeTable cornerDiagonal{{{0, 0}, {2, 1}, {3, 0}, {2, 0}}};
    static const ShapeTable corner{{{1, 2}, {2, 1}, {3, 0}, {2, 0}}};
    static const ShapeTable junctionBoth{{{0, 0}, {0, 0}, {2, 0}, {2, 0}}};
    static const ShapeTable junctionFirst{{{0, 0}, {1, 1}, {2, 0}, {2, 0}}};
    static const ShapeTable junctionSecond{{{1, 2}, {0, 0}, {2, 0}, {2, 0}}};
    static const ShapeTable junctionNone{{{1, 2}, {1, 1}, {2, 0}, {2, 0}}};
    switch (shape) {
        case S::DeadEnd:
            return deadEnd;
        case S::Straight:
            return straight;
        case S::CornerDiagonal:
            return cornerDiagonal;
        case S::Corner:
            return corner;
        case S::JunctionBoth:
            return junctionBoth;
        case S::JunctionFirst:
            return junctionFirst;
        case S::JunctionSecond:
            return junctionSecond;
        default:
            return junctionNone;
    }
}

bool Has(const RouteSurface::Tiles& tiles, glm::ivec2 address) {
    return std::find(tiles.begin(), tiles.end(), address) != tiles.end();
}

// (x, y) turned a quarter anticlockwise k times.
glm::ivec2 Turn(glm::ivec2 offset, int k) {
    for (int i = 0; i < k; ++i) {
        offset = {-offset.y, offset.x};
    }
    return offset;
}

// Presence below, left, above and right of the tile equals the pattern turned by k.
bool Matches(const std::array<bool, 4>& around, const std::array<bool, 4>& pattern, int k) {
    for (int i = 0; i < 4; ++i) {
        if (around[i] != pattern[(k + i) % 4]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The patterns differ in the number or layout of neighbours, so at most one shape fits. A straight
// road matches at two rotations and takes the lower: 0 for vertical, 1 for horizontal. With only a
// right neighbour, the dead end matches at k = 1, its opening turned from below to the right.
RouteSurface::TileShape RouteSurface::Classify(const Tiles& tiles, glm::ivec2 a) {
    const std::array<bool, 4> around{Has(tiles, a + glm::ivec2(0, -1)), Has(tiles, a + glm::ivec2(-1, 0)),
                                     Has(tiles, a + glm::ivec2(0, 1)), Has(tiles, a + glm::ivec2(1, 0))};
    auto diagonal = [&](glm::ivec2 offset, int k) { return Has(tiles, a + Turn(offset, k)); };
    for (int k = 0; k < 4; ++k) {
        if (Matches(around, {true, false, false, false}, k)) {
            return {Shape::DeadEnd, k};
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (Matches(around, {true, false, true, false}, k)) {
            return {Shape::Straight, k};
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (Matches(around, {true, true, false, false}, k)) {
            // The inner corner lies between the two neighbours, below left before turning.
            return {diagonal({-1, -1}, k) ? Shape::CornerDiagonal : Shape::Corner, k};
        }
    }
    for (int k = 0; k < 4; ++k) {
        if (Matches(around, {true, true, true, false}, k)) {
            const bool first = diagonal({-1, -1}, k);
            const bool second = diagonal({-1, 1}, k);
            const Shape shape = first && second ? Shape::JunctionBoth
                                : first         ? Shape::JunctionFirst
                                : second        ? Shape::JunctionSecond
                                                : Shape::JunctionNone;
            return {shape, k};
        }
    }
    return {Shape::Isolated, 0};
}

std::array<glm::vec2, 16> RouteSurface::ShapeUVs(const TileShape& tile, bool mirrorU, bool mirrorV) {
    std::array<glm::vec2, 16> uvs;
    if (tile.shape == Shape::Isolated) {
        // All vertices share the atlas centre, which is open road, so the tile shows no curb and
        // mirroring would change nothing.
        uvs.fill({0.5f, 0.5f});
        return uvs;
    }
    const float su = mirrorU ? -1.0f : 1.0f;
    const float sv = mirrorV ? -1.0f : 1.0f;
    const ShapeTable& table = Table(tile.shape);
    std::array<glm::vec2, 16> computed;
    for (int q = 0; q < 4; ++q) {
        const auto [cell, rotation] = table[q];
        for (int v = 0; v < 4; ++v) {
            const glm::vec2 uv = off[cell] + rots[(tile.rotation + rotation) % 4][v];
            // The cell coordinates, 0 to 1, shrink into the atlas's upper right quarter, and a
            // negative sign reflects them about 0.5. For example, u = 1 gives 1.0, or 0.0 when
            // mirrored.
            computed[q * 4 + v] = {0.5f + su * uv.x * 0.5f, 0.5f + sv * uv.y * 0.5f};
        }
    }
    for (int q = 0; q < 4; ++q) {
        // Rotation also moves the quarters. At rotation 1, quarter 3 (below right) takes the entry
        // of (3 + 1) % 4 = 0, the unrotated below left.
        const int from = (q + tile.rotation) % 4;
        std::copy_n(computed.begin() + from * 4, 4, uvs.begin() + q * 4);
    }
    return uvs;
}

std::shared_ptr<Engine::Mesh> RouteSurface::Build(const Tiles& tiles, const Draw& draw) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->positions.reserve(tiles.size() * 16);
    mesh->uvs.reserve(tiles.size() * 16);
    mesh->indices.reserve(tiles.size() * 24);
    for (const glm::ivec2 tile : tiles) {
        const glm::vec3 centre = VectorExtensions::ToVector3InYPlaneScaled(tile);
        for (int q = 0; q < 4; ++q) {
            // Quarters share no vertices, since the same position may need different UVs in each.
            const auto b = static_cast<uint32_t>(mesh->positions.size());
            for (const glm::vec2 corner : corners) {
                const glm::vec2 offset = (quarterCentres[q] + corner) * 1.5f;
                mesh->positions.push_back(centre + glm::vec3(offset.x, 0.0f, offset.y));
            }
            for (uint32_t index : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) {
                mesh->indices.push_back(index);
            }
        }
        const bool mirrorU = draw() >= 0.5f;
        const bool mirrorV = draw() >= 0.5f;
        const auto uvs = ShapeUVs(Classify(tiles, tile), mirrorU, mirrorV);
        mesh->uvs.insert(mesh->uvs.end(), uvs.begin(), uvs.end());
    }
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace Project
