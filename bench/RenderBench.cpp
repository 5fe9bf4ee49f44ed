#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Frame time of a battle-sized scene under whatever GL the machine has (llvmpipe here): a board,
// N walking enemies, 60 units, a full interface canvas of 300 quads. Run with LP_NUM_THREADS=2 to
// see a two-core phone-like budget.
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::PrimitiveKind;

// Moves its object around a loop so the renderer sees fresh transforms every frame, as in battle.
class Walker : public Engine::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 1.0f, phase = 0.0f;
    void Update() override {
        phase += Engine::Time::deltaTime * 0.5f;
        transform().SetPosition(centre + glm::vec3(std::cos(phase) * radius, 0.5f, std::sin(phase) * radius));
        transform().SetEulerAngles({0.0f, -glm::degrees(phase), 0.0f});
    }
};

GameObject& Shape(PrimitiveKind kind, glm::vec3 position, glm::vec3 scale, Color color) {
    GameObject& object = GameObject::Create("Shape");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<Engine::MeshFilter>().mesh = Engine::Primitives::Get(kind);
    object.AddComponent<Engine::MeshRenderer>(std::make_shared<Engine::Material>("Standard", color));
    return object;
}

void BuildBattle(int enemies, Engine::UIDrawList& ui, int width, int height) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0, 30, -26});
    cameraObject.transform().LookAt({0, 0, 2});
    cameraObject.AddComponent<Engine::Camera>().fieldOfView = 40;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, -35, 0});
    sun.AddComponent<Engine::Light>();
    Engine::RenderSettings::shadowDistance = 70;

    Shape(PrimitiveKind::Plane, {0, 0, 0}, {48, 1, 30}, Color(0.45f, 0.65f, 0.35f))
        .GetComponent<Engine::MeshRenderer>()
        ->castShadows = false;
    for (int i = 0; i < 60; ++i) {
        const glm::vec3 at(-21.0f + (i % 15) * 3.0f, 0.75f, -9.0f + (i / 15) * 6.0f);
        Shape(PrimitiveKind::Cylinder, at, {1.0f, 0.75f, 1.0f}, Color(0.3f, 0.4f + (i % 3) * 0.2f, 0.9f));
    }
    for (int i = 0; i < enemies; ++i) {
        GameObject& enemy = Shape(PrimitiveKind::Capsule, {}, {0.7f, 0.45f, 0.7f}, Color(0.9f, 0.5f, 0.3f));
        auto& walker = enemy.AddComponent<Walker>();
        walker.centre = {-20.0f + (i % 40) * 1.0f, 0.0f, -12.0f + (i / 40 % 25) * 1.0f};
        walker.radius = 0.4f;
        walker.phase = float(i);
    }
    // 300 interface quads: panels, icons and 30 distinct text-like textures.
    std::vector<std::shared_ptr<Engine::Texture>> labels;
    for (int i = 0; i < 30; ++i) {
        labels.push_back(std::make_shared<Engine::Texture>(Engine::Image(64, 16, Color(1, 1, 1, 0.8f))));
    }
    for (int i = 0; i < 300; ++i) {
        Engine::UIQuad quad;
        const float x = float(i % 30) * (width / 30.0f),
                    y = float(i / 30) * 40.0f + (i / 150) * (height - 400.0f);
        quad.corners[0] = {x, y};
        quad.corners[1] = {x + 48, y};
        quad.corners[2] = {x + 48, y + 32};
        quad.corners[3] = {x, y + 32};
        quad.color = Color(1, 1, 1, 0.9f);
        quad.texture = i % 10 == 0 ? labels[i / 10] : nullptr;
        ui.quads.push_back(quad);
    }
}

void BM_BattleFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Engine::Application app(Engine::RunMode::Headless);
    Engine::GraphicsOptions options;
    options.window.vsync = false;
    options.renderer.msaaSamples = state.range(1) == 0 ? 4 : 0;
    options.renderer.fxaa = state.range(1) == 1;
    Engine::GraphicsSystem* graphics = Engine::GraphicsSystem::Install(app, options);
    if (!graphics) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const glm::ivec2 size = graphics->window().drawableSize();
    BuildBattle(enemies, graphics->ui(), size.x, size.y);
    for (int i = 0; i < 10; ++i) {
        app.RunFrame();
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        app.RunFrame();
        graphics->renderer().Finish();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    state.counters["draw_calls"] = graphics->renderer().stats().drawCalls;
    state.counters["triangles"] = graphics->renderer().stats().triangles;
}

// Arguments: enemies, anti-aliasing (0 MSAA 4x, 1 FXAA, 2 none).
BENCHMARK(BM_BattleFrame)
    ->ArgsProduct({{100, 1000}, {0, 1, 2}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
