// The engine at battle scale: enemies of 12 primitives, three levels deep, by the thousand. Each case
// reports the median and 99th percentile over at least 600 samples; the allocation cases count the
// heap calls of the main thread (CountingAllocator.h). A plain program: run it from the build folder.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BattleRender.h"
#include "CountingAllocator.h"
#include "S2Scenario.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/GraphicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

using Steady = std::chrono::steady_clock;
// TimeMs and CountAllocations both take this many samples. Of 600 sorted values the 99th
// percentile is the one at index 594, with five above it, so a single stray sample shows in the
// maximum but hardly moves p99.
constexpr int samples = 600;

struct Figures {
    double median = 0, p99 = 0, max = 0;
};

// The list is taken by value, so sorting leaves the caller's order alone. It must hold at least
// one value, since size minus one would wrap round on an empty list. For 600 values the median is
// index 300, the upper of the two middle ones.
Figures Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t last = values.size() - 1;
    return {values[values.size() / 2], values[std::min(last, values.size() * 99 / 100)], values[last]};
}

void Report(const char* name, const char* unit, const Figures& f) {
    std::printf("%-62s median %9.3f  p99 %9.3f  max %9.3f %s\n", name, f.median, f.p99, f.max, unit);
}

// Times `work` once per sample, after a warm-up; `prepare` runs untimed before each sample.
Figures TimeMs(const std::function<void()>& work, const std::function<void()>& prepare = nullptr) {
    // The warm-up does not call `prepare`, so `work` must be able to run before `prepare` has run
    // once.
    for (int i = 0; i < 20; ++i) {
        work();
    }
    std::vector<double> ms;
    ms.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        if (prepare) {
            prepare();
        }
        const auto start = Steady::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
    }
    return Summarise(ms);
}

// Counts the heap calls of `work` per sample, after a warm-up.
std::pair<Figures, Figures> CountAllocations(const std::function<void()>& work) {
    for (int i = 0; i < 60; ++i) {
        work();
    }
    std::vector<double> news, heaps;
    for (int i = 0; i < samples; ++i) {
        // Now() returns a copy, so the differences belong to this one call of `work`. The
        // push_backs come after the second reading, which keeps the growth of the two lists out of
        // the counts.
        const auto before = CountingAllocator::Now();
        work();
        const auto after = CountingAllocator::Now();
        news.push_back(static_cast<double>(after.newCalls - before.newCalls));
        heaps.push_back(static_cast<double>(after.heapCalls - before.heapCalls));
    }
    return {Summarise(news), Summarise(heaps)};
}

// The one enemy in a thousand that does work each frame.
class Worker : public Component {
public:
    // One count shared by all workers; it only grows, so FrameWalk zeroes it before the frame it
    // reports.
    static inline long updates = 0;
    float value = 0;
    void Update() override {
        value += Time::deltaTime;
        ++updates;
    }
};

class StepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

const PrimitiveKind kinds[] = {PrimitiveKind::Capsule,  PrimitiveKind::Sphere, PrimitiveKind::Box,
                               PrimitiveKind::Cylinder, PrimitiveKind::Cone,   PrimitiveKind::Torus};

// The index picks one of the six meshes by turns and sets the green channel, from 0.3 at index 0
// to 0.85 at index 11. Each drawn primitive gets a material of its own, so 1,000 drawn enemies
// bring 12,000 materials.
void AddPrimitive(GameObject& object, int index, bool drawn) {
    object.AddComponent<MeshFilter>().mesh = Primitives::Get(kinds[index % 6]);
    if (drawn) {
        object.AddComponent<MeshRenderer>(
            std::make_shared<Material>("Standard", Color(0.9f, 0.3f + 0.05f * index, 0.3f)));
    }
}

// 12 primitives three levels deep: the root, three limbs, two parts on each limb and two on the first.
// Drawn: each primitive has a renderer (37 components); not drawn: 25 components.
GameObject& BuildEnemy(glm::vec3 at, bool drawn, bool active = true) {
    GameObject& root = GameObject::Create("Enemy");
    // Set before the components and limbs are added, so an enemy built inactive is already off
    // when they arrive.
    root.SetActive(active);
    root.transform().SetPosition(at);
    AddPrimitive(root, 0, drawn);
    root.AddComponent<Worker>();
    // The index runs on across limbs and parts: the first limb takes 1 and its parts 2 to 5, the
    // second 6 with 7 and 8, the third 9 with 10 and 11. With the root's 0 that makes 12
    // primitives; their transforms and mesh filters plus one Worker give the 25 components.
    int index = 1;
    for (int limb = 0; limb < 3; ++limb) {
        GameObject& middle = GameObject::Create("Limb", &root);
        middle.transform().SetLocalPosition({0.3f * limb - 0.3f, 0.5f, 0});
        middle.transform().SetLocalScale(glm::vec3(0.5f));
        AddPrimitive(middle, index++, drawn);
        for (int part = 0; part < (limb == 0 ? 4 : 2); ++part) {
            GameObject& leaf = GameObject::Create("Part", &middle);
            leaf.transform().SetLocalPosition({0, 0.4f * part, 0.2f});
            AddPrimitive(leaf, index++, drawn);
        }
    }
    return root;
}

// Fills a grid of 40 columns and 25 rows, one unit apart: i = 45 gives column 5, row 1, so x = -15
// and z = -11. After 1,000 spots it starts over, so a board of 3,000 has three enemies on each
// spot.
glm::vec3 BoardSpot(int i) {
    return {-20.0f + float(i % 40), 0.0f, -12.0f + float(i / 40 % 25)};
}

// The pointers do not own the enemies, so a caller may drop the list, as FrameWalk does, and the
// board still stands.
std::vector<GameObject*> BuildBoard(int enemies, bool drawn) {
    std::vector<GameObject*> board;
    for (int i = 0; i < enemies; ++i) {
        board.push_back(&BuildEnemy(BoardSpot(i), drawn));
    }
    return board;
}

void FrameWalk() {
    Application app(RunMode::Headless);
    BuildBoard(1000, false);
    std::printf("frame walk board: %zu registered components and 12,000 transforms\n",
                Scene::Current().LiveComponentCount());
    Report("frame walk, 25,000 components, 1,000 working (ms)", "ms", TimeMs([&] { app.RunFrame(); }));
    // The timing above has already run 620 frames, warm-up included, so the count starts again for
    // a single frame.
    Worker::updates = 0;
    app.RunFrame();
    std::printf("updates in one frame: %ld\n", Worker::updates);
    // The first board goes before the second is built, otherwise the next timing would walk both.
    Scene::Current().Clear();
    BuildBoard(1000, true);
    Report("frame walk, 37,000 components with renderers (ms)", "ms", TimeMs([&] { app.RunFrame(); }));
}

void DrawQueueBuild() {
    Application app(RunMode::Headless);
    auto board = BuildBoard(1000, true);
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 40, -30});
    eye.transform().LookAt({0, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 60;
    // Taken once, because the camera stays where it is through both measurements.
    const glm::mat4 viewProj = camera.viewProjectionMatrix();
    const float pixelsPerUnit = camera.projectionMatrix()[1][1] * 540.0f;
    DrawQueue queue;
    auto build = [&] {
        queue.Build(MeshRenderer::enabledRenderers(), viewProj, DrawQueue::Pass::Camera, pixelsPerUnit);
    };
    // One build before the printout, which reads the instances and groups that it leaves in the
    // queue.
    build();
    std::printf("draw queue: %zu renderers, %zu drawn in %zu groups\n",
                MeshRenderer::enabledRenderers().size(), queue.instances().size(), queue.groups().size());
    Report("draw-queue build, 12,000 renderers, one pass, still (ms)", "ms", TimeMs(build));
    float phase = 0;
    Report("draw-queue build, 12,000 renderers, one pass, all moving (ms)", "ms", TimeMs(build, [&] {
               // Moving the roots is untimed, so the figure holds only what the build itself costs
               // after a move. Each enemy swings up to one unit either way along x about its spot;
               // 600 steps of 0.01 make 6 radians, almost a full swing.
               phase += 0.01f;
               for (size_t i = 0; i < board.size(); ++i) {
                   board[i]->transform().SetPosition(BoardSpot(int(i)) + glm::vec3(std::sin(phase), 0, 0));
               }
           }));
}

void SpawnAndReturn(int onBoard) {
    Application app(RunMode::Headless);
    BuildBoard(onBoard, true);
    std::vector<GameObject*> spare;
    for (int i = 0; i < 100; ++i) {
        spare.push_back(&BuildEnemy(BoardSpot(i), true, false));
    }
    // One frame with the whole board and the inactive spares in place, before anything is timed.
    app.RunFrame();
    const std::string label = std::to_string(onBoard);
    Report(("100 enemies activated and deactivated, " + label + " on the board (ms)").c_str(), "ms",
           TimeMs([&] {
               // All 100 go on before the first goes off, and no frame runs in between, so the
               // sample holds the cost of the switching alone.
               for (GameObject* enemy : spare) {
                   enemy->SetActive(true);
               }
               for (GameObject* enemy : spare) {
                   enemy->SetActive(false);
               }
           }));
    Report(("100 enemies instantiated and destroyed, " + label + " on the board (ms)").c_str(), "ms",
           TimeMs([&] {
               // This case has to come after the switching one, because it overwrites the pointers
               // in `spare`. Each round fills all 100 slots before it reads them, so no pointer
               // from the round before is used.
               for (int i = 0; i < 100; ++i) {
                   spare[i] = &BuildEnemy(BoardSpot(i), true);
               }
               for (GameObject* enemy : spare) {
                   GameObject::Destroy(enemy);
               }
               // No frame runs inside the sample, so the flush is called here to make its cost
               // part of the timing.
               Scene::Current().FlushDestroyed();
           }));
}

void FixedStepsPerFrame() {
    Application app(RunMode::Windowed);
    auto& counter = GameObject::Create("Counter").AddComponent<StepCounter>();
    Time::timeScale = 5;
    app.RunFrame(1.0f / 30.0f);
    // The first frame only gets the application going; its steps are dropped so that the long
    // frame is counted alone.
    counter.steps = 0;
    app.RunFrame(1.0f / 3.0f);
    std::printf("fixed steps in one 333 ms frame at speed 5: %d\n", counter.steps);
    counter.steps = 0;
    for (int i = 0; i < 30; ++i) {
        app.RunFrame(1.0f / 30.0f);
    }
    // The game seconds come from the steps counted, not from the clock, so they can be held
    // against the time asked for: 30 frames of 1/30 s at speed 5 are 5 seconds.
    std::printf("fixed steps in 30 frames of 33 ms at speed 5: %d (game seconds %.3f)\n", counter.steps,
                counter.steps * Time::fixedDeltaTime);
}

void PhysicsNavigationAllocations() {
    S2::Scenario scenario;
    int index = 0;
    // The index runs on through the warm-up, so steps 0 to 59 go uncounted and the samples cover
    // steps 60 to 659.
    auto [news, heaps] = CountAllocations([&] { scenario.Step(index++); });
    Report("allocations per steady physics+navigation step, S2, new", "calls", news);
    Report("allocations per steady physics+navigation step, S2, all heap", "calls", heaps);
}

void DrawnFrameAllocations() {
    Application app(RunMode::Headless);
    GraphicsOptions options;
    options.window.vsync = false;
    GraphicsSystem* graphics = GraphicsSystem::Install(app, options);
    // A machine without a usable context skips this case, and the run goes on to the next one.
    if (!graphics) {
        std::printf("drawn frame: no OpenGL context, skipped\n");
        return;
    }
    const glm::ivec2 size = graphics->window().drawableSize();
    BattleRender::BuildBattle(1000, graphics->ui(), size.x, size.y);
    auto [news, heaps] = CountAllocations([&] { app.RunFrame(); });
    Report("allocations per steady drawn frame, S2 render, new (ours)", "calls", news);
    Report("allocations per steady drawn frame, S2 render, all heap (+Mesa)", "calls", heaps);
}

void GameClock() {
    Application app(RunMode::Headless);
    for (int i = 0; i < 30000; ++i) {
        app.RunFrame();
    }
    // Four decimals of both clocks, side by side, show whether they have drifted apart over a long
    // run.
    std::printf("game clock after 30,000 headless frames: %.4f s (fixed %.4f s)\n", double(Time::time),
                double(Time::fixedTime));
}

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a value already set in the environment, so another driver can be chosen
    // from outside. Both must be set before SDL starts its video and audio, which is when it reads
    // them.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string only = argc > 1 ? argv[1] : "";
    // With no argument every case runs, in the order below; with one, only the case of exactly
    // that name. A name that matches none runs nothing and still returns 0.
    auto run = [&](const char* name, const std::function<void()>& body) {
        if (only.empty() || only == name) {
            body();
        }
    };
    run("walk", FrameWalk);
    run("queue", DrawQueueBuild);
    run("spawn", [] {
        SpawnAndReturn(1000);
        SpawnAndReturn(3000);
    });
    run("steps", FixedStepsPerFrame);
    run("physics", PhysicsNavigationAllocations);
    run("frame", DrawnFrameAllocations);
    run("clock", GameClock);
    return 0;
}
