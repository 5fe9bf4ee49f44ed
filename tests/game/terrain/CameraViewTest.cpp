#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "engine/input/Screen.h"
#include "engine/platform/EngineRuntime.h"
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
        terrain.max = {10, 6};
        camera = &CameraView::Create(nullptr);
    }
    void TearDown() override {
        Engine::Screen::width = savedWidth;
        Engine::Screen::height = savedHeight;
        HeadlessTest::TearDown();
    }

    Project::TerrainData terrain;
    CameraView* camera = nullptr;
    int savedWidth = 0;
    int savedHeight = 0;
};

TEST_F(CameraViewTest, SetUpFramesTheBoardWithinTheStageRange) {
    ASSERT_EQ(CameraView::MainCamera.Get(), camera->mainCamera.Get());
    camera->SetData(terrain, {40, 30}, {0, 1}, {4, 6}, {0, -3});
    // The rig faces +z: stage values run along it (x) and to its left (y, world -x). Board centre
    // (7.5, 0, 4.5), moved one tile to the left by the stage's centre offset.
    ASSERT_NEAR(camera->transform().forward().x, 0.0f, 1e-6f);
    EXPECT_EQ(camera->center, glm::vec3(6.0f, 0.0f, 4.5f));
    EXPECT_EQ(camera->minPosition, glm::vec3(1.5f, 0.0f, 1.5f));
    EXPECT_EQ(camera->maxPosition, glm::vec3(10.5f, 0.0f, 7.5f));
    EXPECT_EQ(camera->transform().position(), glm::vec3(9.0f, 0.0f, 4.5f));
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

}  // namespace
