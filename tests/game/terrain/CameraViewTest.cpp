#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/data/GameEvents.h"
#include "game/terrain/CameraView.h"
#include "tests/support/HeadlessTest.h"

using Project::CameraView;

namespace {

class CameraViewTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphics = false;
        Engine::EngineRuntime::Install(*app, options);
        Project::RegisterGameComponents();
        savedWidth = Engine::Screen::width;
        savedHeight = Engine::Screen::height;
        Engine::Screen::width = 1080;
        Engine::Screen::height = 1080;
        // A board small enough for every window here at the stage's distances.
        terrain.max = {2, 2};
        camera = &CameraView::Create(nullptr);
        bars = {camera->barsTop, camera->barsBottom, camera->barsSide};
    }
    void TearDown() override {
        Engine::Screen::width = savedWidth;
        Engine::Screen::height = savedHeight;
        HeadlessTest::TearDown();
    }

    Project::TerrainData terrain;
    CameraView* camera = nullptr;
    // The template's bars: top, bottom, sides.
    glm::vec3 bars{0.0f};
    int savedWidth = 0;
    int savedHeight = 0;
};

TEST_F(CameraViewTest, SetUpFramesTheBoardWithinTheStageRange) {
    ASSERT_EQ(CameraView::MainCamera.Get(), camera->mainCamera.Get());
    camera->SetData(terrain, {40, 30}, {0, 1}, {4, 6}, {0, -3});
    // The rig faces +z: stage values run along it (x) and to its left (y, world -x). Board centre
    // (1.5, 0, 1.5), moved one tile to the left by the stage's centre offset.
    ASSERT_NEAR(camera->transform().forward().x, 0.0f, 1e-6f);
    EXPECT_EQ(camera->center, glm::vec3(0.0f, 0.0f, 1.5f));
    EXPECT_EQ(camera->minPosition, glm::vec3(-4.5f, 0.0f, -1.5f));
    EXPECT_EQ(camera->maxPosition, glm::vec3(4.5f, 0.0f, 4.5f));
    EXPECT_EQ(camera->transform().position(), glm::vec3(3.0f, 0.0f, 1.5f));
    // A square window, 1080 interface units wide, adds 5 x 1320 / 480 to the first zoom number.
    EXPECT_FLOAT_EQ(camera->zoomOutDistance, 53.75f);
    EXPECT_FLOAT_EQ(camera->zoomInDistance, 30.0f);
    EXPECT_FLOAT_EQ(camera->mainCamera->transform().localPosition().z, -53.75f);
}

TEST_F(CameraViewTest, ZoomOfZeroFallsBackToTheDefault) {
    camera->SetData(terrain, {0, 0}, {0, 0}, {4, 6}, {0, 0});
    EXPECT_FLOAT_EQ(camera->zoomOutDistance, 65.0f + 5.0f * 1320.0f / 480.0f);
    EXPECT_FLOAT_EQ(camera->zoomInDistance, 50.0f);
}

TEST_F(CameraViewTest, DragStopsAtTheRangeBorderOnThatAxisOnly) {
    camera->SetData(terrain, {40, 30}, {0, 0}, {4, 6}, {0, 0});
    const glm::vec3 start = camera->transform().position();
    // A long drag to the left with a little upward part: the board follows the finger, so the rig
    // runs right into the border of the range, and moves back by the upward part alone.
    camera->Move({-5000.0f, 100.0f});
    const glm::vec3 after = camera->transform().position();
    EXPECT_FLOAT_EQ(after.x, camera->maxPosition.x);
    EXPECT_FLOAT_EQ(after.z, start.z - 1.0f);
    EXPECT_FLOAT_EQ(after.y, 0.0f);
    EXPECT_EQ(camera->lastPosition, after);
    // And the other way round, on the other axis.
    camera->Move({0.0f, -100000.0f});
    EXPECT_FLOAT_EQ(camera->transform().position().z, camera->maxPosition.z);
    EXPECT_FLOAT_EQ(camera->transform().position().x, camera->maxPosition.x);
}

TEST_F(CameraViewTest, SelectionZoomsInAndBackOut) {
    camera->SetData(terrain, {40, 30}, {0, 0}, {4, 6}, {0, 0});
    const glm::vec3 home = camera->transform().position();
    auto& level = Project::GameEvents::ZoomLevel();
    EXPECT_EQ(level.Value(), 1.0f);
    camera->OnSomethingSelected({9, 0, 3});
    EXPECT_EQ(level.Value(), 0.0f);
    RunFrames(31);
    EXPECT_EQ(camera->transform().position(), glm::vec3(9, 0, 3));
    EXPECT_EQ(camera->cameraRoot->localPosition(), glm::vec3(0, 0, -2));
    EXPECT_FLOAT_EQ(camera->mainCamera->transform().localPosition().z, -30.0f);
    camera->OnNothingSelected();
    EXPECT_EQ(level.Value(), 1.0f);
    RunFrames(31);
    EXPECT_EQ(camera->transform().position(), home);
    EXPECT_FLOAT_EQ(camera->mainCamera->transform().localPosition().z, -camera->zoomOutDistance);
}

TEST_F(CameraViewTest, TheZoomLevelMovesTheCameraBetweenItsDistances) {
    camera->SetData(terrain, {40, 30}, {0, 0}, {4, 6}, {0, 0});
    auto& level = Project::GameEvents::ZoomLevel();
    // Out 53.75, in 30, and at -1 half the zoom-in distance.
    for (auto [value, distance] : {std::pair{0.5f, 41.875f}, {0.0f, 30.0f}, {-1.0f, 15.0f}, {1.0f, 53.75f}}) {
        level.SetValue(value);
        RunFrames(10);
        EXPECT_NEAR(camera->mainCamera->transform().localPosition().z, -distance, 1e-4f) << value;
    }
    // The target selector's step is kept on top of the level.
    level.SetValue(0.0f);
    camera->OnTargetUnderSelection(true);
    RunFrames(31);
    EXPECT_NEAR(camera->mainCamera->transform().localPosition().z, 5.0f - 30.0f, 1e-4f);
}

TEST_F(CameraViewTest, ZoomOutDistanceFollowsTheWindowShapeAndItsResizes) {
    camera->SetData(terrain, {40, 30}, {0, 0}, {4, 6}, {0, 0});
    // Interface units, not pixels: windows of one shape get one distance.
    for (auto [width, height, distance] : {std::tuple{2400, 1080, 40.0f},
                                           {1600, 720, 40.0f},
                                           {4800, 2160, 40.0f},
                                           {1920, 1080, 45.0f},
                                           {1280, 800, 47.0f},
                                           {2560, 1080, 40.0f - 5.0f / 3.0f}}) {
        Engine::Screen::width = width;
        Engine::Screen::height = height;
        RunFrames(1);
        EXPECT_NEAR(camera->zoomOutDistance, distance, 1e-4f) << width << "x" << height;
        EXPECT_NEAR(camera->mainCamera->transform().localPosition().z, -distance, 1e-4f);
    }
}

TEST_F(CameraViewTest, GoalShakeEndsWhereItBegan) {
    camera->SetData(terrain, {40, 30}, {0, 0}, {4, 6}, {0, 0});
    camera->OnEnemyGoal();
    RunFrames(20);
    EXPECT_GT(glm::length(camera->shakeRoot->localPosition()), 0.0f);
    RunFrames(50);
    EXPECT_EQ(camera->shakeRoot->localPosition(), glm::vec3(0.0f));
}

struct WindowCase {
    int width;
    int height;
};

class CameraFramingTest : public CameraViewTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    // The board's corners on the window, in interface units from the top left: the shore on the
    // ground, and two units up over the outer tiles.
    std::vector<glm::vec2> CornersOnScreen() const {
        Engine::Camera& view = *camera->mainCamera;
        view.pixelWidth = Engine::Screen::width;
        view.pixelHeight = Engine::Screen::height;
        const float scale = std::min(Engine::Screen::width / 2400.0f, Engine::Screen::height / 1080.0f);
        std::vector<glm::vec2> corners;
        for (float y : {0.0f, 2.0f}) {
            const float edge = y > 0.0f ? 0.75f : 0.75f + camera->boardMargin;
            for (float x : {-edge, terrain.max.x * 1.5f + edge}) {
                for (float z : {-edge, terrain.max.y * 1.5f + edge}) {
                    const glm::vec3 point = view.WorldToScreenPoint({x, y, z});
                    EXPECT_GT(point.z, 0.0f);
                    corners.push_back({point.x / scale, (Engine::Screen::height - point.y) / scale});
                }
            }
        }
        return corners;
    }
};

// Zoomed out, a board too deep for the stage's distance shows whole between the bars, as much room
// above as below it; one that fits keeps the stage's distance.
TEST_P(CameraFramingTest, TheWholeBoardShowsBetweenTheBars) {
    Engine::Screen::width = GetParam().width;
    Engine::Screen::height = GetParam().height;
    ASSERT_GT(bars.x, 200.0f);
    ASSERT_GT(bars.y, 200.0f);
    terrain.max = {26, 17};
    camera->SetData(terrain, {44, 30}, {0, 0}, {8, 8}, {0, -3});
    const float staged = 44.0f + 5.0f * (2400.0f - CameraView::InterfaceWidth()) / 480.0f;
    EXPECT_GT(camera->zoomOutDistance, staged);
    const float scale = std::min(Engine::Screen::width / 2400.0f, Engine::Screen::height / 1080.0f);
    const glm::vec2 window = glm::vec2(Engine::Screen::width, Engine::Screen::height) / scale;
    glm::vec2 low = window;
    glm::vec2 high{0.0f};
    for (const glm::vec2 corner : CornersOnScreen()) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const float above = low.y - bars.x;
    const float below = window.y - bars.y - high.y;
    EXPECT_GE(above, -0.5f);
    EXPECT_GE(below, -0.5f);
    EXPECT_NEAR(above, below, 2.0f);
    EXPECT_GE(low.x, bars.z - 0.5f);
    EXPECT_LE(high.x, window.x - bars.z + 0.5f);
    // No farther than it must: the board touches the bars or the sides.
    EXPECT_TRUE(above < 2.0f || low.x < bars.z + 2.0f) << above << " " << low.x;

    terrain.max = {4, 2};
    camera->SetData(terrain, {44, 30}, {0, 0}, {8, 8}, {0, 0});
    EXPECT_FLOAT_EQ(camera->zoomOutDistance, staged);
}

INSTANTIATE_TEST_SUITE_P(Windows, CameraFramingTest,
                         ::testing::Values(WindowCase{1600, 720}, WindowCase{2400, 1080},
                                           WindowCase{1280, 720}, WindowCase{1080, 1920}));

}  // namespace
