#include <gtest/gtest.h>

#include <vector>

#include "game/terrain/RouteSurface.h"

using Project::RouteSurface;
using Shape = RouteSurface::Shape;
using V = glm::ivec2;

namespace {

struct ShapeCase {
    const char* name;
    std::vector<V> tiles;
    V tile;
    RouteSurface::TileShape expected;
};

class RouteShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RouteShapeTest, TileTakesTheShapeOfItsNeighbours) {
    const auto& c = GetParam();
    EXPECT_EQ(RouteSurface::Classify(c.tiles, c.tile), c.expected);
}

// A vertical road of three, an L with and without its inner diagonal, and T junctions.
const std::vector<V> vertical{{0, 0}, {0, 1}, {0, 2}};
const std::vector<V> ell{{0, 1}, {0, 0}, {-1, 1}};
const std::vector<V> ellFilled{{0, 1}, {0, 0}, {-1, 1}, {-1, 0}};
const std::vector<V> tee{{0, 1}, {0, 0}, {0, 2}, {-1, 1}};
const std::vector<V> teeLower{{0, 1}, {0, 0}, {0, 2}, {-1, 1}, {-1, 0}};
const std::vector<V> teeUpper{{0, 1}, {0, 0}, {0, 2}, {-1, 1}, {-1, 2}};
const std::vector<V> cross{{0, 1}, {0, 0}, {0, 2}, {-1, 1}, {1, 1}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, RouteShapeTest,
    ::testing::Values(ShapeCase{"Isolated", {{3, 3}}, {3, 3}, {Shape::Isolated, 0}},
                      ShapeCase{"StraightMiddle", vertical, {0, 1}, {Shape::Straight, 0}},
                      ShapeCase{"DeadEndBelowNeighbour", vertical, {0, 2}, {Shape::DeadEnd, 0}},
                      ShapeCase{"DeadEndAboveNeighbour", vertical, {0, 0}, {Shape::DeadEnd, 2}},
                      ShapeCase{"Corner", ell, {0, 1}, {Shape::Corner, 0}},
                      ShapeCase{"CornerWithInnerDiagonal", ellFilled, {0, 1}, {Shape::CornerDiagonal, 0}},
                      ShapeCase{"JunctionNoDiagonal", tee, {0, 1}, {Shape::JunctionNone, 0}},
                      ShapeCase{"JunctionFirstDiagonal", teeLower, {0, 1}, {Shape::JunctionFirst, 0}},
                      ShapeCase{"JunctionSecondDiagonal", teeUpper, {0, 1}, {Shape::JunctionSecond, 0}},
                      ShapeCase{"Crossing", cross, {0, 1}, {Shape::Isolated, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteSurfaceTest, TurnedShapesFollowTheirNeighbours) {
    // The same L turned a quarter anticlockwise: neighbours below and right.
    const std::vector<V> turned{{0, 1}, {0, 0}, {1, 1}};
    EXPECT_EQ(RouteSurface::Classify(turned, {0, 1}), (RouteSurface::TileShape{Shape::Corner, 1}));
    const std::vector<V> turnedFilled{{0, 1}, {0, 0}, {1, 1}, {1, 0}};
    EXPECT_EQ(RouteSurface::Classify(turnedFilled, {0, 1}),
              (RouteSurface::TileShape{Shape::CornerDiagonal, 1}));
    const std::vector<V> horizontal{{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(RouteSurface::Classify(horizontal, {1, 0}), (RouteSurface::TileShape{Shape::Straight, 1}));
}

TEST(RouteSurfaceTest, IsolatedTileUsesTheAtlasCentre) {
    for (const auto uv : RouteSurface::ShapeUVs({Shape::Isolated, 0}, true, false)) {
        EXPECT_EQ(uv, glm::vec2(0.5f, 0.5f));
    }
}

TEST(RouteSurfaceTest, QuartersSampleTheirCellsAndTurnWithTheShape) {
    // Straight, unturned and unmirrored: every quarter is the edge cell (atlas u 0.5 .. 1, v 0 .. 0.5),
    // which lands in u 0.75 .. 1, v 0.5 .. 0.75 after the mirror step.
    const auto uvs = RouteSurface::ShapeUVs({Shape::Straight, 0}, false, false);
    for (const auto uv : uvs) {
        EXPECT_GE(uv.x, 0.75f);
        EXPECT_LE(uv.y, 0.75f);
        EXPECT_GE(uv.y, 0.5f);
    }
    // The right-hand quarters (2, 3) read the cell the plain way; the left-hand ones turned half round.
    EXPECT_EQ(uvs[8], glm::vec2(0.75f, 0.5f));
    EXPECT_EQ(uvs[0], glm::vec2(1.0f, 0.75f));
    // Mirroring flips the sampled half of the texture and nothing else.
    const auto mirrored = RouteSurface::ShapeUVs({Shape::Straight, 0}, true, true);
    for (size_t i = 0; i < uvs.size(); ++i) {
        EXPECT_FLOAT_EQ(mirrored[i].x, 1.0f - uvs[i].x);
        EXPECT_FLOAT_EQ(mirrored[i].y, 1.0f - uvs[i].y);
    }
    // Turning the shape hands quarter q the UVs worked out for quarter q + k.
    const auto turned = RouteSurface::ShapeUVs({Shape::DeadEnd, 1}, false, false);
    const auto plain = RouteSurface::ShapeUVs({Shape::DeadEnd, 0}, false, false);
    EXPECT_NE(turned, plain);
}

TEST(RouteSurfaceTest, MeshHasFourUpFacingQuartersPerTileAndOnlyUVsVary) {
    const std::vector<V> tiles{{0, 0}, {1, 0}, {1, 1}};
    float next = 0.0f;
    auto high = [&] { return next = 0.9f; };
    auto low = [&] { return next = 0.1f; };
    const auto a = RouteSurface::Build(tiles, high);
    const auto b = RouteSurface::Build(tiles, low);
    ASSERT_EQ(a->positions.size(), 48u);
    EXPECT_EQ(a->indices.size(), 72u);
    EXPECT_EQ(a->uvs.size(), 48u);
    for (const auto& normal : a->normals) {
        EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
    }
    // Tile (1, 0) sits at world (1.5, 0, 0); its first quarter spans x 0.75 .. 1.5, z -0.75 .. 0.
    EXPECT_EQ(a->positions[16], glm::vec3(0.75f, 0.0f, -0.75f));
    EXPECT_EQ(a->positions[19], glm::vec3(1.5f, 0.0f, 0.0f));
    EXPECT_EQ(a->positions, b->positions);
    EXPECT_EQ(a->indices, b->indices);
    EXPECT_NE(a->uvs, b->uvs);
}

}  // namespace
