#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/EngineRuntime.h"
#include "engine/render/Volume.h"
#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"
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
        if (!graphics) {
            GTEST_SKIP() << "No OpenGL context could be made (SDL_VIDEODRIVER=offscreen needs Mesa EGL)";
        }
        Project::RegisterGameComponents();
    }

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
        RunFrames(20);
        Engine::Image frame = graphics->CaptureFrame();
        drawCalls = graphics->renderer().stats().drawCalls;
        for (auto* root : {&board.gameObject(), &camera.gameObject(), &volume}) {
            Engine::GameObject::DestroyImmediate(root);
        }
        return frame;
    }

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
        firstOfTheme.try_emplace(stage->terrainTheme, stage.get());
    }
    ASSERT_EQ(firstOfTheme.size(), 5u);
    const char* keep = std::getenv("ZENKEL_BOARD_PICTURES");
    std::map<TerrainTheme, Engine::Color> means;
    for (const auto& [theme, stage] : firstOfTheme) {
        const Engine::Image frame = Draw(*stage);
        if (keep) {
            frame.SavePng(std::filesystem::path(keep) / ("board-" + Project::EnumToString(theme) + ".png"));
        }
        means[theme] = Mean(frame);
        EXPECT_LE(drawCalls, 60) << Project::EnumToString(theme);
    }
    for (const auto& [a, ca] : means) {
        for (const auto& [b, cb] : means) {
            if (a < b) {
                const float distance = std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
                EXPECT_GT(distance, 0.05f)
                    << Project::EnumToString(a) << " and " << Project::EnumToString(b) << " look alike";
            }
        }
    }
}

}  // namespace
