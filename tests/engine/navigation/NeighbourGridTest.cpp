#include <gtest/gtest.h>

#include <random>

#include "engine/navigation/NeighbourGrid.h"

using namespace Engine;

namespace {

struct Layout {
    const char* what;
    glm::vec2 spread;  // points fall in [0, spread) on each axis
    int count;
    float cellSize;
};

class NeighbourGridTest : public testing::TestWithParam<Layout> {};

// Every point within the cell size of a query is visited exactly once, whatever the layout, and
// nothing is visited twice.
TEST_P(NeighbourGridTest, QueryVisitsEveryPointInRangeOnce) {
    const Layout layout = GetParam();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<glm::vec2> points;
    for (int i = 0; i < layout.count; ++i) {
        points.emplace_back(unit(random) * layout.spread.x, unit(random) * layout.spread.y);
    }
    // Duplicates and a point on the far corner of the bounds.
    points.push_back(points.front());
    points.push_back(layout.spread);
    NeighbourGrid grid;
    grid.Build(points, layout.cellSize);
    std::vector<int> seen(points.size());
    for (const glm::vec2& at : {points[0], points[points.size() / 2], layout.spread * 0.5f, layout.spread,
                                glm::vec2(-5.0f, -5.0f)}) {
        std::fill(seen.begin(), seen.end(), 0);
        grid.ForEachNear(at, [&](int index, const glm::vec2& point) {
            ++seen[static_cast<size_t>(index)];
            EXPECT_EQ(point, points[static_cast<size_t>(index)]);
        });
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_LE(seen[i], 1) << layout.what << ": point " << i << " twice";
            if (glm::distance(at, points[i]) <= layout.cellSize) {
                ASSERT_EQ(seen[i], 1) << layout.what << ": point " << i << " in range but not visited";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NeighbourGridTest,
                         testing::Values(Layout{"square", {20, 20}, 500, 1.0f},
                                         Layout{"road", {150, 1.5f}, 3000, 0.875f},
                                         Layout{"long thin line, cells coarsened", {5000, 0.01f}, 50, 0.5f},
                                         Layout{"one spot", {0, 0}, 10, 1.0f},
                                         Layout{"cells wider than the spread", {3, 3}, 40, 10.0f}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(NeighbourGrid, EmptyGridVisitsNothing) {
    NeighbourGrid grid;
    grid.Build({{1, 1}}, 1.0f);
    grid.Build({}, 1.0f);
    int visited = 0;
    grid.ForEachNear({1, 1}, [&](int, const glm::vec2&) { ++visited; });
    EXPECT_EQ(visited, 0);
}

}  // namespace
