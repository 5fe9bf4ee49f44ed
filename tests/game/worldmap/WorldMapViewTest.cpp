#include <gmock/gmock.h>

#include "game/worldmap/PathSmoother.h"
#include "game/worldmap/WorldMapView.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;

struct SmoothCase {
    std::vector<glm::vec3> points;
    size_t expected;
};

class PathSmootherTest : public testing::TestWithParam<SmoothCase> {};

TEST_P(PathSmootherTest, KeepsEveryPointAndSamplesOnlyLongSegments) {
    const auto& [points, expected] = GetParam();
    const auto smoothed = PathSmoother::Smooth(points, 3.0f);
    ASSERT_EQ(smoothed.size(), expected);
    if (!points.empty()) {
        EXPECT_EQ(smoothed.front(), points.front());
        EXPECT_EQ(smoothed.back(), points.back());
    }
}

// 10 units at size 3: k = 3, two inner samples; under 6 units none.
INSTANTIATE_TEST_SUITE_P(Segments, PathSmootherTest,
                         testing::Values(SmoothCase{{}, 0}, SmoothCase{{{0, 0, 0}}, 1},
                                         SmoothCase{{{0, 0, 0}, {5.9f, 0, 0}}, 2},
                                         SmoothCase{{{0, 0, 0}, {10, 0, 0}}, 4},
                                         SmoothCase{{{0, 0, 0}, {10, 0, 0}, {12, 0, 0}}, 5}));

class WorldMapViewTest : public MenuFixture {
protected:
    WorldMapView& map = WorldMapView::Create(nullptr);
};

TEST_F(WorldMapViewTest, DragsMoveTheRigWithinItsBounds) {
    map.SetRootCamera({0, 7, 0});
    EXPECT_EQ(map.cameraRoot->transform().position().y, 0.0f);
    map.MoveCamera({-1e6f, 1e6f});
    EXPECT_FLOAT_EQ(map.cameraRoot->transform().position().x, map.rangeCameraRight);
    EXPECT_FLOAT_EQ(map.cameraRoot->transform().position().z, map.rangeCameraBot);
    map.MoveCamera({1e6f, -1e6f});
    EXPECT_FLOAT_EQ(map.cameraRoot->transform().position().x, map.rangeCameraLeft);
    EXPECT_FLOAT_EQ(map.cameraRoot->transform().position().z, map.rangeCameraTop);
}

TEST_F(WorldMapViewTest, TheWheelZoomsWithinItsRange) {
    for (int i = 0; i < 50; ++i) {
        map.Zoom(1);
    }
    EXPECT_NEAR(glm::length(map.cameraDisplay->transform().localPosition()), map.zoomNear, 1e-3f);
    for (int i = 0; i < 50; ++i) {
        map.Zoom(-1);
    }
    EXPECT_NEAR(glm::length(map.cameraDisplay->transform().localPosition()), map.zoomFar, 1e-3f);
}

TEST_F(WorldMapViewTest, TownsStandOnTheHeightPictureAndShowTheirMedals) {
    const float height = map.HeightAt({0, 0});
    const glm::vec3 at = map.SetTown(
        0, "A", {0, 0}, true, false, true, [] {}, false);
    EXPECT_FLOAT_EQ(at.y, 2.0f * height + 0.5f);
    TownView& town = *map.towns.at(0);
    EXPECT_EQ(town.MedalCount(), 3);
    EXPECT_TRUE(town.blueFlag->activeSelf());
    EXPECT_FALSE(town.redFlag->activeSelf());
    map.SetTown(
        1, "Hidden", {10, 0}, false, false, false, [] {}, true);
    map.DrawLine();
    EXPECT_EQ(map.hiddenTowns.size(), 1u);
    EXPECT_EQ(map.lineDrawer->positionCount(), 1);
}

}  // namespace
