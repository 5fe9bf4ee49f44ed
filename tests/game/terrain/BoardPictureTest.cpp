/*
 * Renders game content through a real graphics context and judges the captured frames by numbers
 * instead of by reference pictures. One test draws a stage for each terrain theme with a wave on
 * its routes, shrinks the frame to a mean colour and requires every two themes to differ; the
 * other sets all enemy models in a grid. Both also cap the renderer's draw calls. The fixture must
 * have installed the graphics system first, and frames have to run before a capture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Volume.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/data/EnemyKind.h"
#include "game/data/VectorExtensions.h"
#include "game/stages/GameContext.h"
#include "game/terrain/CameraView.h"
#include "game/terrain/StageView.h"
#include "game/terrain/TerrainReader.h"
#include "tests/support/HeadlessTest.h"

namespace {

using Project::TerrainTheme;

// Draws the first catalogue stage of each theme through its own camera values, at the game's
// 1600 x 720. Set ZENKEL_BOARD_PICTURES to a folder to keep the pictures (board-<Theme>.png).
class BoardPictureTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::EngineOptions options;
        options.graphicsOptions.window.vsync = false;
        graphics = Engine::EngineRuntime::Install(*app, options);
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the tests and
        // Draw can use graphics without a null check of their own.
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be made (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
        Project::RegisterGameComponents();
    }

    // Builds a whole scene for one stage, captures it and removes it again, so that one test can
    // call this for stage after stage. The frame is returned, while the draw call count goes into
    // the drawCalls member.
    Engine::Image Draw(const Project::GameContext& stage) {
        auto& volume = Engine::GameObject::Create("GlobalVolume");
        volume.AddComponent<Engine::Volume>().SetProfile("Volume/Volume_Stage_" +
                                                         Project::EnumToString(stage.terrainTheme));
        Project::TerrainData terrain = Project::TerrainReader::ReadByFileName(stage.terrainFile);
        auto& board = Project::StageView::Create(stage.terrainTheme, nullptr);
        board.SetData(terrain, stage.terrainTheme, false);
        auto& camera = Project::CameraView::Create(nullptr);
        camera.SetData(terrain, stage.cameraZoomValue, stage.cameraCenter, stage.cameraRange,
                       stage.cameraFirstPosition);
        Engine::GameObject& wave = Engine::GameObject::Create("Wave");
        PlaceWave(terrain, wave);
        RunFrames(20);
        Engine::Image frame = graphics->CaptureFrame();
        // Read straight after the capture and before the next Draw, which overwrites the member
        // with its own count.
        drawCalls = graphics->renderer().stats().drawCalls;
        // The four roots go at once, or the next theme would be drawn together with this one's
        // board, volume and wave. The enemies were instantiated under wave, so they need no entry
        // here.
        for (auto* root : {&board.gameObject(), &camera.gameObject(), &volume, &wave}) {
            Engine::GameObject::DestroyImmediate(root);
        }
        return frame;
    }

    // A wave in progress: a mix of kinds spread along each route, facing the way they walk.
    static void PlaceWave(const Project::TerrainData& terrain, Engine::GameObject& wave) {
        static const char* kinds[] = {"Zenkel",     "Egg",       "Mochi",       "MilkShake",
                                      "Zenkel",     "Dish",      "ZenkelSpeed", "Doll",
                                      "EggElite",   "Fries",     "ZenkelGiant", "PiggyBank",
                                      "MochiElite", "DollMetal", "Airship",     "ZenkelCamo"};
        // Runs on across routes, so a second route continues the mix where the first stopped; the
        // modulo starts the list again after its 16 entries.
        int next = 0;
        for (const auto& route : terrain.routes) {
            Engine::NavMeshPath path;
            Engine::NavMeshSurface::CalculatePath(
                Project::VectorExtensions::ToVector3InYPlaneScaled(route.front()),
                Project::VectorExtensions::ToVector3InYPlaneScaled(route.back()), path);
            // Distance from the start of the current segment to the next enemy. The first stands
            // 0.8 along the route and the others 2.1 apart, measured along the path.
            float walked = 0.8f;
            for (size_t i = 1; i < path.corners.size(); ++i) {
                const glm::vec3 a = path.corners[i - 1];
                const glm::vec3 b = path.corners[i];
                const float length = glm::distance(a, b);
                // On a segment of length 4, enemies stand at 0.8 and 2.9, which is 0.2 and 0.725
                // of the way from a to b. A segment of length zero never enters the loop, so the
                // division by length is not reached.
                for (; walked < length; walked += 2.1f) {
                    const std::string kind = kinds[next++ % std::size(kinds)];
                    auto& enemy = Engine::Instantiate("Prefabs/Game/Enemy/Models/" + kind, &wave);
                    enemy.transform().SetPosition(a + (b - a) * (walked / length));
                    enemy.transform().SetEulerAngles(Project::VectorExtensions::GetEulerAnglesInYPlane(a, b));
                }
                // Carries the remainder over the corner to keep the spacing even. After that
                // segment of length 4, walked is 5.0, so the next enemy stands 1.0 into the
                // following one.
                walked -= length;
            }
        }
    }

    // Averages every fourth pixel in both directions, which is plenty for an overall tint. At 1600
    // x 720 that makes 400 x 180 = 72000 samples, the same number as the divisor n.
    static Engine::Color Mean(const Engine::Image& image) {
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < image.height; y += 4) {
            for (int x = 0; x < image.width; x += 4) {
                const auto c = image.GetPixel(x, y);
                r += c.r;
                g += c.g;
                b += c.b;
            }
        }
        const double n = double(image.width / 4) * double(image.height / 4);
        return Engine::Color(float(r / n), float(g / n), float(b / n));
    }

    Engine::GraphicsSystem* graphics = nullptr;
    int drawCalls = 0;
};

TEST_F(BoardPictureTest, EachThemeDrawsItsOwnIsland) {
    std::map<TerrainTheme, const Project::GameContext*> firstOfTheme;
    for (const auto& stage : Project::GameContext::GetList()) {
        // try_emplace leaves an existing entry alone, so later stages of a theme do not replace
        // the first. The map holds plain pointers; the stage list keeps ownership.
        firstOfTheme.try_emplace(stage->terrainTheme, stage.get());
    }
    ASSERT_EQ(firstOfTheme.size(), 5u);
    const char* keep = std::getenv("ZENKEL_BOARD_PICTURES");
    std::map<TerrainTheme, Engine::Color> means;
    for (const auto& [theme, stage] : firstOfTheme) {
        const Engine::Image frame = Draw(*stage);
        // Saved ahead of the colour and draw call checks, so a theme that fails them still leaves
        // its picture to look at.
        if (keep) {
            frame.SavePng(std::filesystem::path(keep) / ("board-" + Project::EnumToString(theme) + ".png"));
        }
        means[theme] = Mean(frame);
        EXPECT_LE(drawCalls, 60) << Project::EnumToString(theme);
    }
    for (const auto& [a, ca] : means) {
        for (const auto& [b, cb] : means) {
            // Takes each pair once and skips a theme against itself: five themes give ten
            // comparisons.
            if (a < b) {
                // Sums the absolute differences per channel, so a gain in red cannot cancel a loss
                // in green. Means of (0.40, 0.50, 0.30) and (0.42, 0.48, 0.30) are 0.04 apart and
                // would fail.
                const float distance = std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
                EXPECT_GT(distance, 0.05f)
                    << Project::EnumToString(a) << " and " << Project::EnumToString(b) << " look alike";
            }
        }
    }
}

// Every enemy model side by side, near enough to tell them apart.
TEST_F(BoardPictureTest, EnemyModelsLineUp) {
    Engine::RenderSettings::ambientLight = Engine::Color(0.45f, 0.47f, 0.52f);
    auto& sun = Engine::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Engine::Light>().intensity = 0.75f;
    auto& ground = Engine::GameObject::Create("Ground");
    ground.transform().SetLocalScale({80, 1, 80});
    ground.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(Engine::PrimitiveKind::Plane);
    ground.AddComponent<Engine::MeshRenderer>(
        std::make_shared<Engine::Material>("Standard", Engine::Color(0.62f, 0.74f, 0.55f)));
    auto& cameraObject = Engine::GameObject::Create("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({8.6f, 9.5f, -9.0f});
    cameraObject.transform().LookAt({8.6f, 0.6f, 4.1f});
    cameraObject.AddComponent<Engine::Camera>().fieldOfView = 40.0f;
    int index = 0;
    for (const auto& member : Project::EnumMembers<Project::EnemyKind>::list) {
        if (member.value == Project::EnemyKind::None) {
            continue;
        }
        auto& model = Engine::Instantiate("Prefabs/Game/Enemy/Models/" + std::string(member.name));
        // Ten models to a row, with odd rows shifted by 0.5 so they do not stand exactly behind
        // the row before. Index 13 is row 1, column 3, at x = 5.7 + 0.5 = 6.2 and z = 2.6.
        const int row = index / 10;
        model.transform().SetPosition(
            {float(index % 10) * 1.9f + float(row % 2) * 0.5f, 0.0f, float(row) * 2.6f});
        model.transform().SetEulerAngles({0, 200, 0});
        // Counts only placed models, so skipping None leaves no gap in the grid.
        ++index;
    }
    RunFrames(3);
    const Engine::Image frame = graphics->CaptureFrame();
    if (const char* keep = std::getenv("ZENKEL_BOARD_PICTURES")) {
        frame.SavePng(std::filesystem::path(keep) / "enemy-models.png");
    }
    EXPECT_LE(graphics->renderer().stats().drawCalls, 40) << "models draw instanced, whatever their number";
}

}  // namespace
