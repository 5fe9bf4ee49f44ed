/*
 * Measures what it costs to draw UI elements that hang over world objects, in two scenes: moving
 * enemies with status views, and a crowd whose damage figures keep changing. Each benchmark builds
 * its scene once, outside the timed loop, then runs a single frame closure, first as warm-up and
 * then under MeasureFrames. The closure changes the scene and rebuilds the draw list that
 * MeasureFrames reads afterwards, so just those two steps are timed.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/BenchStats.h"
#include "bench/CountingAllocator.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/GlyphText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WorldAnchor.h"

namespace {

// The cast relies on the object being created with TransformKind::Rect; with another kind of
// transform it would be invalid.
Engine::RectTransform& Element(const char* name, Engine::GameObject& parent, glm::vec2 size) {
    auto& object = Engine::GameObject::Create(name, &parent, Engine::TransformKind::Rect);
    auto& rect = static_cast<Engine::RectTransform&>(object.transform());
    rect.sizeDelta = size;
    return rect;
}

// A 1600 x 720 screen with a camera looking down on the origin and a canvas for world-space elements.
Engine::GameObject& WorldCanvasUnderCamera() {
    Engine::Screen::width = 1600;
    Engine::Screen::height = 720;
    auto& cameraObject = Engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0.0f, 20.0f, -20.0f});
    cameraObject.transform().LookAt({0.0f, 0.0f, 0.0f});
    cameraObject.AddComponent<Engine::Camera>();
    auto& canvas = Engine::GameObject::Create("WorldUI", nullptr, Engine::TransformKind::Rect);
    canvas.AddComponent<Engine::Canvas>();
    return canvas;
}

// Times `frame`, counting the allocations a frame makes and the quads it draws.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame& frame, const Engine::UIDrawList& list) {
    // Read after the scene is built and warmed up, so neither counts. If the total grows by 1,200
    // over 400 iterations, the counter reports 3 per frame.
    const long before = static_cast<long>(CountingAllocator::Now().newCalls);
    for (auto _ : state) {
        frame();
        // Marks the quad pointer as used, so the compiler can't treat building the list as dead
        // work.
        benchmark::DoNotOptimize(list.quads.data());
    }
    // The divisor is held at 1 or more, so zero iterations can't divide by zero.
    state.counters["allocations_per_frame"] =
        double(static_cast<long>(CountingAllocator::Now().newCalls) - before) /
        double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // The size of the last list built, not a sum over the frames.
    state.counters["quads"] = double(list.quads.size());
}

// A battle's world interface: per enemy a status view (life gauge, name) anchored over it, and a
// damage number; the enemies move every frame, so every anchor is placed again.
void BM_WorldInterfaceFrame(benchmark::State& state) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::GameObject& canvas = WorldCanvasUnderCamera();
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::GameObject*> enemies;
    for (int i = 0; i < count; ++i) {
        auto& enemy = Engine::GameObject::Create("Enemy");
        enemies.push_back(&enemy);
        // Only the view hangs directly under the canvas and carries an anchor. Name and damage are
        // its children, so one anchor serves three elements.
        auto& view = Element("Status", canvas, {120, 16});
        view.gameObject().AddComponent<Engine::WorldAnchor>().Follow(enemy.transform(), {0, 1, 0});
        view.gameObject().AddComponent<Engine::Gauge>().fillAmount = 0.5f;
        auto& name = Element("Name", view.gameObject(), {160, 30}).gameObject().AddComponent<Engine::Text>();
        name.text = "Potato";
        auto& damage =
            Element("Damage", view.gameObject(), {100, 40}).gameObject().AddComponent<Engine::Text>();
        // Figures run from 10 to 99, always two digits, and repeat after 90 enemies.
        damage.text = std::to_string(10 + i % 90);
    }
    Engine::UIDrawList list;
    // Captured by reference, so the drift to the right goes on from the warm-up into the timed
    // frames and no two frames in a row have the same positions.
    float t = 0.0f;
    auto frame = [&] {
        t += 1.0f / 60.0f;
        for (int i = 0; i < count; ++i) {
            // Rows of 30 along x, one row per unit of z. Enemy 31 stands at x = 1 - 15 + t and z =
            // 1 - 5 = -4.
            enemies[i]->transform().SetPosition({float(i % 30) - 15.0f + t, 0.0f, float(i / 30) - 5.0f});
        }
        Engine::UISystem::BuildDrawList(Engine::Screen::width, Engine::Screen::height, list);
    };
    for (int warm = 0; warm < 3; ++warm) {
        frame();  // texts render and lists reach their size
    }
    MeasureFrames(state, frame, list);
    // Counts one item per enemy and frame, which makes the runs with 100 and 500 enemies
    // comparable per enemy.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldInterfaceFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// Damage numbers over a battle of 1,000 enemies: every frame a share of them take a new figure.
// Drawn as a text each new figure renders a picture; drawn from glyphs it reuses the ones it has.
template <class Number>
void DamageNumbersFrame(benchmark::State& state, Number&& setFigure) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::GameObject& canvas = WorldCanvasUnderCamera();
    constexpr int enemies = 1000;
    const int changing = static_cast<int>(state.range(0));
    std::vector<Engine::GameObject*> numbers;
    for (int i = 0; i < enemies; ++i) {
        auto& enemy = Engine::GameObject::Create("Enemy");
        // A still grid of 40 columns and 25 rows: x from -20 to 19, z from -12 to 12.
        enemy.transform().SetPosition({float(i % 40) - 20.0f, 0.0f, float(i / 40) - 12.0f});
        auto& view = Element("Damage", canvas, {160, 48});
        view.gameObject().AddComponent<Engine::WorldAnchor>().Follow(enemy.transform(), {0, 1.6f, 0});
        numbers.push_back(&view.gameObject());
        setFigure(view.gameObject(), 10 + i % 90, true);
    }
    Engine::UIDrawList list;
    int frameIndex = 0;
    auto frame = [&] {
        ++frameIndex;
        for (int k = 0; k < changing; ++k) {
            // The window of changed numbers moves on by `changing` each frame and wraps at the
            // end. With 30 changing, frame 1 takes numbers 30 to 59, and frame 34 takes 20 to 49,
            // since 1020 % 1000 = 20.
            const int i = (frameIndex * changing + k) % enemies;
            // Mixes frame and position so that neighbours and successive frames differ, within 10
            // to 999. In frame 1, k = 0 gives 17 and k = 1 gives 30.
            setFigure(*numbers[static_cast<size_t>(i)], 10 + (frameIndex * 7 + k * 13) % 990, false);
        }
        Engine::UISystem::BuildDrawList(Engine::Screen::width, Engine::Screen::height, list);
    };
    // At 30 changes a frame, 60 frames make 1,800 changes, so each of the 1,000 numbers has been
    // changed at least once before timing starts.
    for (int warm = 0; warm < 60; ++warm) {
        frame();
    }
    MeasureFrames(state, frame, list);
}

void BM_DamageNumbersAsTexts(benchmark::State& state) {
    DamageNumbersFrame(state, [](Engine::GameObject& object, int figure, bool first) {
        // GetComponent relies on the first call having added the component; its result is used
        // without a null check.
        auto* text = first ? &object.AddComponent<Engine::Text>() : object.GetComponent<Engine::Text>();
        text->fontSize = 30;
        text->fontStyle = Engine::Text::FontStyle::Bold;
        text->alignment = Engine::TextAnchor::MiddleCenter;
        text->text = std::to_string(figure);
    });
}
BENCHMARK(BM_DamageNumbersAsTexts)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_DamageNumbersAsGlyphs(benchmark::State& state) {
    DamageNumbersFrame(state, [](Engine::GameObject& object, int figure, bool first) {
        auto* text =
            first ? &object.AddComponent<Engine::GlyphText>() : object.GetComponent<Engine::GlyphText>();
        char digits[16];
        // Two or three digits for the figures used here, and 16 bytes hold any 32-bit int with its
        // sign and terminator.
        const int length = std::snprintf(digits, sizeof digits, "%d", figure);
        text->SetText(std::string_view(digits, static_cast<size_t>(length)));
    });
}
BENCHMARK(BM_DamageNumbersAsGlyphs)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
