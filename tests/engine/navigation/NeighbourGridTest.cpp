/*
 * Compares NeighbourGrid::Nearest with a plain search over all points. Each layout yields a set of
 * random points, which is built into a grid and queried from several places, with and without one
 * point refused; count, distances and filter must agree with the search. A separate test covers
 * building again with no points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/navigation/NeighbourGrid.h"

using namespace Engine;

namespace {

// Describes one set of points and the range used both to build the grid and to query it. The test
// adds two points of its own to `count`.
struct Layout {
    const char* what;
    glm::vec2 spread;  // points fall in [0, spread) on each axis
    int count;
    float range;
};

class NeighbourGridTest : public testing::TestWithParam<Layout> {};

// The nearest few within range, as a search of every point finds them, however sparse or crowded the
// points and wherever the query stands; the filter keeps out what it refuses.
TEST_P(NeighbourGridTest, NearestMatchesASearchOfEveryPoint) {
    const Layout layout = GetParam();
    // A fixed seed, so a failing layout can be run again with the same points.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<glm::vec2> points;
    for (int i = 0; i < layout.count; ++i) {
        points.emplace_back(unit(random) * layout.spread.x, unit(random) * layout.spread.y);
    }
    // A duplicate and a point on the far corner of the bounds.
    points.push_back(points.front());
    // Random values stay below the upper end, so the far corner has to be added by hand.
    points.push_back(layout.spread);
    NeighbourGrid grid;
    grid.Build(points, layout.range);
    constexpr int capacity = 6;
    // Two stored points, the middle, the far corner, and a place outside the bounds with negative
    // coordinates.
    for (const glm::vec2& at : {points[0], points[points.size() / 2], layout.spread * 0.5f, layout.spread,
                                glm::vec2(-0.3f, -0.3f)}) {
        // -1 refuses no index. With 0 refused, the query at points[0] must still find its
        // duplicate at distance 0: that one has index `count`, such as 500, and 500 % 5 is 0, so
        // it passes.
        for (int refused : {-1, 0}) {
            const auto accept = [&](int index) { return index != refused && index % 5 != 4; };
            std::vector<NeighbourGrid::Near> expected;
            for (size_t i = 0; i < points.size(); ++i) {
                const float d = glm::dot(at - points[i], at - points[i]);
                // The range is inclusive and compared in squares, as is the distance in Near.
                if (d <= layout.range * layout.range && accept(static_cast<int>(i))) {
                    expected.push_back({static_cast<int>(i), d});
                }
            }
            std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
                return a.distanceSquared < b.distanceSquared;
            });
            // Cut only after sorting, so the six kept are the nearest six.
            expected.resize(std::min<size_t>(expected.size(), capacity));
            NeighbourGrid::Near found[capacity];
            const int count = grid.Nearest(at, layout.range, accept, found, capacity);
            // Fatal, because the loop below indexes both lists up to `count`.
            ASSERT_EQ(count, static_cast<int>(expected.size()))
                << layout.what << " at " << at.x << ", " << at.y;
            for (int n = 0; n < count; ++n) {
                // Ties may come in either order; the distances may not.
                EXPECT_FLOAT_EQ(found[n].distanceSquared, expected[static_cast<size_t>(n)].distanceSquared)
                    << layout.what << ": neighbour " << n;
                EXPECT_TRUE(accept(found[n].index));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NeighbourGridTest,
                         testing::Values(Layout{"square", {20, 20}, 500, 1.0f},
                                         Layout{"crowded road, cells shrunk", {150, 1.5f}, 3000, 0.875f},
                                         Layout{"sparse road", {150, 1.5f}, 30, 0.875f},
                                         Layout{"long thin line, cells coarsened", {5000, 0.01f}, 50, 0.5f},
                                         Layout{"one spot", {0, 0}, 10, 1.0f},
                                         Layout{"range wider than the spread", {3, 3}, 40, 10.0f}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "sparse road" turns into "sparse_road".
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(NeighbourGrid, EmptyGridFindsNothing) {
    NeighbourGrid grid;
    grid.Build({{1, 1}}, 1.0f);
    // The second build has to replace the first; a point left over at (1,1) would be found by the
    // query.
    grid.Build({}, 1.0f);
    NeighbourGrid::Near found[2];
    EXPECT_EQ(grid.Nearest(
                  {1, 1}, 1.0f, [](int) { return true; }, found, 2),
              0);
}

}  // namespace
