/*
 * Tests the path smoother by its point counts, and the world map view by its camera limits, town
 * placement and connecting line. Each map test gets a fresh view from the fixture and reads its
 * limits from the view's own fields, so changed limits need no new numbers here.
 */
#include <gmock/gmock.h>

#include "game/worldmap/PathSmoother.h"
#include "game/worldmap/WorldMapView.h"
#include "tests/game/screens/MenuFixture.h"

namespace {

using namespace Project;

// The expected count covers the given points and the samples added between them.
struct SmoothCase {
    std::vector<glm::vec3> points;
    size_t expected;
};

class PathSmootherTest : public testing::TestWithParam<SmoothCase> {};

// Samples are counted per segment: for points at 0, 10 and 12 the first segment adds two and the
// second none, so 3 + 2 = 5. The ends are compared only for a path with points, as front and back
// of an empty vector are undefined.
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
    void SetUp() override {
        MenuFixture::SetUp();
        view = &WorldMapView::Create(nullptr);
    }
    WorldMapView* view = nullptr;
};

// The rig drops the height it is given, here 7, and stays at 0. Drags far larger than the map
// reach the limits, and the signs show the direction: a negative x ends at the right limit, a
// positive y at the bottom one.
TEST_F(WorldMapViewTest, DragsMoveTheRigWithinItsBounds) {
    view->SetRootCamera({0, 7, 0});
    EXPECT_EQ(view->cameraRoot->transform().position().y, 0.0f);
    view->MoveCamera({-1e6f, 1e6f});
    EXPECT_FLOAT_EQ(view->cameraRoot->transform().position().x, view->rangeCameraRight);
    EXPECT_FLOAT_EQ(view->cameraRoot->transform().position().z, view->rangeCameraBot);
    view->MoveCamera({1e6f, -1e6f});
    EXPECT_FLOAT_EQ(view->cameraRoot->transform().position().x, view->rangeCameraLeft);
    EXPECT_FLOAT_EQ(view->cameraRoot->transform().position().z, view->rangeCameraTop);
}

// Zoom is measured as the length of the display camera's local position. The second loop starts at
// the near limit, so its 50 steps must cross the whole range.
TEST_F(WorldMapViewTest, TheWheelZoomsWithinItsRange) {
    for (int i = 0; i < 50; ++i) {
        view->Zoom(1);
    }
    EXPECT_NEAR(glm::length(view->cameraDisplay->transform().localPosition()), view->zoomNear, 1e-3f);
    for (int i = 0; i < 50; ++i) {
        view->Zoom(-1);
    }
    EXPECT_NEAR(glm::length(view->cameraDisplay->transform().localPosition()), view->zoomFar, 1e-3f);
}

// The height sample is doubled and raised by 0.5, so a sample of 0.25 puts the town at y = 1.
TEST_F(WorldMapViewTest, TownsStandOnTheHeightPictureAndShowTheirMedals) {
    const float height = view->HeightAt({0, 0});
    const glm::vec3 at = view->SetTown(
        0, "A", {0, 0}, true, false, true, [] {}, false);
    EXPECT_FLOAT_EQ(at.y, 2.0f * height + 0.5f);
    TownView& town = *view->towns.at(0);
    EXPECT_EQ(town.MedalCount(), 3);
    EXPECT_TRUE(town.blueFlag->activeSelf());
    EXPECT_FALSE(town.redFlag->activeSelf());
    view->SetTown(
        1, "Hidden", {10, 0}, false, false, false, [] {}, true);
    // Of the two towns the second is hidden by its last argument, so the line gets one position.
    view->DrawLine();
    EXPECT_EQ(view->hiddenTowns.size(), 1u);
    EXPECT_EQ(view->lineDrawer->positionCount(), 1);
}

}  // namespace
