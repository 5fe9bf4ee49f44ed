#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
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
        Engine::Screen::width = 1080;
        terrain.max = {10, 6};
        camera = &CameraView::Create(nullptr);
    }
    void TearDown() override {
        Engine::Screen::width = savedWidth;
        HeadlessTest::TearDown();
    }

    Project::TerrainData terrain;
    CameraView* camera = nullptr;
    int savedWidth = 0;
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
    // A 1080-pixel-wide screen adds 5 x 1320 / 480 to the first zoom number.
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
    // A long drag to the left: the board follows the finger, so the rig moves right and stops at
    // the border; the small vertical part still moves the rig back.
    camera->Move({-5000.0f, 100.0f});
    const glm::vec3 right = camera->transform().right();
    const glm::vec3 after = camera->transform().position();
    const glm::vec3 moved = after - start;
    EXPECT_GT(glm::dot(moved, right), 0.0f);
    EXPECT_TRUE(after.x == camera->maxPosition.x || after.z == camera->maxPosition.z ||
                after.x == camera->minPosition.x || after.z == camera->minPosition.z);
    EXPECT_EQ(camera->lastPosition, after);
    EXPECT_FLOAT_EQ(after.y, 0.0f);
    // Clamped on one axis only: the other still moved by exactly the drag.
    const float free = std::abs(moved.x) < std::abs(moved.z) ? moved.x : moved.z;
    EXPECT_NEAR(std::abs(free), 1.0f, 1e-4f);
}

TEST_F(CameraViewTest, SelectionZoomsInAndBackOut) {
    camera->SetData(terrain, {40, 30}, {0, 0}, {4, 6}, {0, 0});
    const glm::vec3 home = camera->transform().position();
    int level = -1;
    camera->zoomLevelChanged = [&](int value) { level = value; };
    camera->OnSomethingSelected({9, 0, 3});
    EXPECT_EQ(level, 0);
    RunFrames(31);
    EXPECT_EQ(camera->transform().position(), glm::vec3(9, 0, 3));
    EXPECT_EQ(camera->cameraRoot->localPosition(), glm::vec3(0, 0, -2));
    EXPECT_FLOAT_EQ(camera->mainCamera->transform().localPosition().z, -30.0f);
    camera->OnNothingSelected();
    EXPECT_EQ(level, 1);
    RunFrames(31);
    EXPECT_EQ(camera->transform().position(), home);
    EXPECT_FLOAT_EQ(camera->mainCamera->transform().localPosition().z, -camera->zoomOutDistance);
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
