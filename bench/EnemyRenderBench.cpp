// Frame time of a battle board at 1600 x 720 with 100 and 1,000 walking enemies of mixed kinds,
// drawn baked (one vertex-animated mesh an enemy) against part by part (each model's primitives
// posed by an Animator). Prints, per case, the median and p99 frame time of frames waited out one by
// one, the mean time of frames run in a row (as the game runs them: a frame's vertex work overlaps
// the rasterising of the last, so this is the frame rate a player sees), the main thread's and the
// whole process's CPU time per frame (the second holds the rasteriser's threads, and says more than
// the wall clock on a busy machine), and the draw calls and triangles (the shadow pass's among them).
//
//   bench_EnemyRenderBench [--frames N] [--case NAME] [--enemies N] [--busy 1] [--shot DIR]
//                          [--fxaa 0|1] [--shadow-map N]
//
// Cases: "parts"; "baked" (the shipped coarse bakes); "baked-full" (full-detail bakes made at
// start); "baked-cast" (coarse, enemies cast their shadows from their meshes
// instead of lying on blobs); "s2" (the full battle: the baked
// enemies, 100 units of every fighting family from their templates, 300 projectiles in flight). --shot saves
// the last frame of each case as DIR/<case>-<enemies>.png; --busy 1 has every enemy flinch or attack every
// two seconds or so; --fxaa and --shadow-map set the renderer's edge smoothing and shadow-map size, to
// weigh what each pass costs. llvmpipe shades vertices on the main thread, so its CPU time shows the vertex
// cost; LP_NUM_THREADS sets the rasteriser's threads.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/VertexAnimationBake.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Volume.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"
#include "game/data/TowerKind.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/CustomAnimationBakedAnimator.h"
#include "game/stages/GameContext.h"
#include "game/terrain/CameraView.h"
#include "game/terrain/StageView.h"
#include "game/terrain/TerrainReader.h"
#include "game/towers/ProjectileView.h"
#include "game/towers/TowerView.h"

namespace {

using Engine::GameObject;

const char* const kKinds[] = {"Zenkel",    "Egg",         "Mochi",     "MilkShake",   "Dish",
                              "Doll",      "ZenkelSpeed", "EggElite",  "Fries",       "ZenkelGiant",
                              "PiggyBank", "MochiElite",  "DollMetal", "Airship",     "ZenkelCamo",
                              "DishBlack", "EggMetal",    "DollCamo",  "ZenkelElite", "MilkShakeCamo"};

// Walks its object along a route at a steady pace, turning it the way it goes, as enemies do.
class RouteWalker : public Engine::Component {
public:
    std::shared_ptr<const std::vector<glm::vec3>> path;
    float length = 1;  // of the path
    glm::vec3 side{0.0f};
    float walked = 0, speed = 1.2f;

    // When set, hits and throws come every two seconds or so: a flinch of a random strength, or
    // now and then an attack, as in a busy battle.
    bool busy = false;
    float untilHit = 0;
    uint32_t seed = 1;

    void Update() override {
        if (busy && (untilHit -= Engine::Time::deltaTime) <= 0) {
            seed = seed * 1664525u + 1013904223u;
            untilHit = 1.0f + float(seed >> 8 & 1023) / 512.0f;
            const std::string clip = seed >> 20 & 7 ? "Damage_" + std::to_string(seed >> 24 & 3) : "Attack";
            if (auto* baked = GetComponent<Project::CustomAnimationBakedAnimator>()) {
                baked->ChangeAnimation(clip);
            } else if (auto* animator = GetComponent<Engine::Animator>()) {
                animator->SetTrigger(clip);
            }
        }
        walked += Engine::Time::deltaTime * speed;
        // Round and round, so the crowd stays spread over the route however long the run.
        float left = std::fmod(walked, length);
        for (size_t i = 1; i < path->size(); ++i) {
            const glm::vec3 a = (*path)[i - 1], b = (*path)[i];
            const float length = glm::distance(a, b);
            if (left <= length || i + 1 == path->size()) {
                transform().SetPosition(a + (b - a) * std::min(1.0f, left / length) + side);
                transform().SetEulerAngles(Project::VectorExtensions::GetEulerAnglesInYPlane(a, b));
                return;
            }
            left -= length;
        }
    }
};

// Flies its object from a unit to a point of the route and starts again, as shots do.
class Flyer : public Engine::Component {
public:
    glm::vec3 from{0.0f}, to{0.0f};
    float at = 0, seconds = 1;
    void Update() override {
        at += Engine::Time::deltaTime / seconds;
        at -= std::floor(at);
        glm::vec3 position = from + (to - from) * at;
        position.y += 0.8f + std::sin(at * 3.14159f);
        transform().SetPosition(position);
        transform().SetEulerAngles(Project::VectorExtensions::GetEulerAnglesInYPlane(from, to));
    }
};

// Their templates as a battle shows them, with the behaviour switched off: only the looks count.
template <typename View>
GameObject& Still(const std::string& path, glm::vec3 at) {
    GameObject& object = Engine::Instantiate(path);
    object.transform().SetPosition(at);
    if (auto* view = object.GetComponent<View>()) {
        view->SetEnabled(false);
    }
    return object;
}

// 100 units on the board's foundations and then on free land, every fighting family by turns, and
// 300 shots flying from them to the routes.
void PlaceUnits(const Project::TerrainData& terrain) {
    std::vector<glm::ivec2> tiles = terrain.foundations;
    std::vector<glm::ivec2> taken = terrain.walkables;
    for (const auto& route : terrain.routes) {
        taken.insert(taken.end(), route.begin(), route.end());
    }
    taken.insert(taken.end(), terrain.foundations.begin(), terrain.foundations.end());
    for (const glm::ivec2& land : terrain.lands) {
        if (std::find(taken.begin(), taken.end(), land) == taken.end() && (land.x + land.y) % 2 == 0) {
            tiles.push_back(land);
        }
    }
    std::vector<std::string> kinds;
    for (const auto& member : Project::EnumMembers<Project::TowerKind>::list) {
        const std::string kind(member.name);
        if (kind.rfind("Farm", 0) != 0 && Engine::Templates::Exists("Prefabs/Game/Tower/TowerView_" + kind)) {
            kinds.push_back(kind);
        }
    }
    std::vector<glm::vec3> units;
    for (size_t i = 0; i < tiles.size() && units.size() < 100; ++i) {
        const glm::vec3 at = Project::VectorExtensions::ToVector3InYPlaneScaled(tiles[i]);
        Still<Project::TowerView>("Prefabs/Game/Tower/TowerView_" + kinds[(i * 7) % kinds.size()], at);
        units.push_back(at);
    }
    const char* const shots[] = {"ProjectileView_Bullet", "ProjectileView_Shell", "ProjectileView_Toast",
                                 "ProjectileView_Knife"};
    const auto& route = terrain.routes.front();
    for (int i = 0; i < 300 && !units.empty(); ++i) {
        auto& shot = Still<Project::ProjectileView>(std::string("Prefabs/Game/Ammo/") + shots[i % 4], {});
        auto& flyer = shot.AddComponent<Flyer>();
        flyer.from = units[size_t(i) % units.size()];
        flyer.to = Project::VectorExtensions::ToVector3InYPlaneScaled(route[size_t(i * 13) % route.size()]);
        flyer.at = float(i % 17) / 17.0f;
        flyer.seconds = 0.6f + float(i % 5) * 0.1f;
    }
}

struct Figures {
    double medianMs = 0, p99Ms = 0, pipelinedMs = 0, cpuMs = 0, allCpuMs = 0;
    int drawCalls = 0, shadowDrawCalls = 0, triangles = 0, shadowTriangles = 0;
};

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

const Project::GameContext& PlainStage() {
    for (const auto& stage : Project::GameContext::GetList()) {
        if (stage->terrainTheme == Project::TerrainTheme::Plain) {
            return *stage;
        }
    }
    return *Project::GameContext::GetList().front();
}

// Full-detail bakes of each kind, made once and shared like the loaded ones.
std::shared_ptr<const Engine::VertexAnimationBake> FullBake(const std::string& kind) {
    static std::map<std::string, std::shared_ptr<const Engine::VertexAnimationBake>> made;
    auto& bake = made[kind];
    if (!bake) {
        GameObject& model = Engine::Instantiate("Prefabs/Game/Enemy/Models/" + kind);
        auto& animator = model.AddComponent<Engine::Animator>();
        animator.SetController(Engine::AnimatorController::Load("Animations/Enemy/Enemy"));
        bake = std::make_shared<Engine::VertexAnimationBake>(
            Engine::VertexAnimationBake::Bake(model, animator, 30));
        GameObject::DestroyImmediate(&model);
    }
    return bake;
}

GameObject& Enemy(const std::string& mode, const std::string& kind, GameObject& wave) {
    if (mode == "parts") {
        GameObject& enemy = Engine::Instantiate("Prefabs/Game/Enemy/Models/" + kind, &wave);
        enemy.AddComponent<Engine::Animator>().SetController(
            Engine::AnimatorController::Load("Animations/Enemy/Enemy"));
        return enemy;
    }
    GameObject& enemy = Engine::Instantiate("Prefabs/Game/Enemy/Baked/" + kind, &wave);
    if (mode == "baked-full") {
        enemy.GetComponent<Project::CustomAnimationBakedAnimator>()->SetBake(FullBake(kind));
    }
    if (mode == "baked-cast") {
        enemy.GetComponent<Engine::MeshRenderer>()->castShadows = true;
        enemy.GetComponent<Engine::BlobShadow>()->SetEnabled(false);
    }
    return enemy;
}

// Spreads `count` enemies evenly over every route of the board, two abreast.
bool busyBattle = false;

RouteWalker& Walk(GameObject& enemy, int index) {
    auto& walker = enemy.AddComponent<RouteWalker>();
    walker.busy = busyBattle;
    walker.seed = uint32_t(index) * 2654435761u + 1u;
    walker.untilHit = float(index % 97) / 48.0f;
    return walker;
}

void PlaceWave(const Project::TerrainData& terrain, const std::string& mode, int count, GameObject& wave) {
    std::vector<std::shared_ptr<std::vector<glm::vec3>>> paths;
    float total = 0;
    for (const auto& route : terrain.routes) {
        Engine::NavMeshPath path;
        Engine::NavMeshSurface::CalculatePath(
            Project::VectorExtensions::ToVector3InYPlaneScaled(route.front()),
            Project::VectorExtensions::ToVector3InYPlaneScaled(route.back()), path);
        if (path.corners.size() < 2) {
            continue;
        }
        paths.push_back(std::make_shared<std::vector<glm::vec3>>(path.corners));
        for (size_t i = 1; i < path.corners.size(); ++i) {
            total += glm::distance(path.corners[i - 1], path.corners[i]);
        }
    }
    const float spacing = total / float(count) * 2.0f;
    float firstLength = 1;
    int made = 0;
    for (const auto& path : paths) {
        float length = 0;
        for (size_t i = 1; i < path->size(); ++i) {
            length += glm::distance((*path)[i - 1], (*path)[i]);
        }
        if (path == paths.front()) {
            firstLength = length;
        }
        for (float at = 0; at < length && made < count; at += spacing) {
            for (int lane = 0; lane < 2 && made < count; ++lane, ++made) {
                GameObject& enemy = Enemy(mode, kKinds[made % std::size(kKinds)], wave);
                auto& walker = Walk(enemy, made);
                walker.path = path;
                walker.length = length;
                walker.walked = at;
                walker.side = glm::vec3(lane == 0 ? -0.3f : 0.3f, 0, 0);
            }
        }
    }
    // Rounding may leave a few over: they follow the first route from its start.
    for (; made < count && !paths.empty(); ++made) {
        GameObject& enemy = Enemy(mode, kKinds[made % std::size(kKinds)], wave);
        auto& walker = Walk(enemy, made);
        walker.path = paths.front();
        walker.length = firstLength;
        walker.walked = float(made % 50) * 0.4f;
    }
}

Figures Run(const std::string& mode, int enemies, int frames, const char* shotDir,
            const Engine::RendererOptions& renderer) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::EngineOptions options;
    options.graphicsOptions.window.vsync = false;
    options.graphicsOptions.renderer = renderer;
    Engine::GraphicsSystem* graphics = Engine::EngineRuntime::Install(app, options);
    if (!graphics) {
        std::fprintf(stderr, "no OpenGL context\n");
        std::exit(1);
    }
    Project::RegisterGameComponents();
    const Project::GameContext& stage = PlainStage();
    auto& volume = GameObject::Create("GlobalVolume");
    volume.AddComponent<Engine::Volume>().SetProfile("Volume/Volume_Stage_" +
                                                     Project::EnumToString(stage.terrainTheme));
    Project::TerrainData terrain = Project::TerrainReader::ReadByFileName(stage.terrainFile);
    auto& board = Project::StageView::Create(stage.terrainTheme, nullptr);
    board.SetData(terrain, stage.terrainTheme, false);
    auto& camera = Project::CameraView::Create(nullptr);
    camera.SetData(terrain, stage.cameraZoomValue, stage.cameraCenter, stage.cameraRange,
                   stage.cameraFirstPosition);
    GameObject& wave = GameObject::Create("Wave");
    PlaceWave(terrain, mode == "s2" ? "baked" : mode, enemies, wave);
    if (mode == "s2") {
        PlaceUnits(terrain);
    }
    for (int i = 0; i < 30; ++i) {
        app.RunFrame();
    }
    std::vector<double> wall;
    double cpu = 0, allCpu = 0;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuMs(CLOCK_THREAD_CPUTIME_ID), allCpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        app.RunFrame();
        graphics->renderer().Finish();
        cpu += CpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
        allCpu += CpuMs(CLOCK_PROCESS_CPUTIME_ID) - allCpuStart;
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Frames one after the other as a game runs them, each drawn while the rasteriser may still be
    // busy with the last: the frame rate a player sees.
    const auto runStart = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        app.RunFrame();
    }
    graphics->renderer().Finish();
    const double pipelinedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - runStart).count() /
        frames;
    std::sort(wall.begin(), wall.end());
    Figures figures;
    figures.pipelinedMs = pipelinedMs;
    figures.medianMs = wall[wall.size() / 2];
    figures.p99Ms = wall[std::min(wall.size() - 1, wall.size() * 99 / 100)];
    figures.cpuMs = cpu / frames;
    figures.allCpuMs = allCpu / frames;
    const auto& stats = graphics->renderer().stats();
    figures.drawCalls = stats.drawCalls;
    figures.shadowDrawCalls = stats.shadowDrawCalls;
    figures.triangles = stats.triangles;
    figures.shadowTriangles = stats.shadowTriangles;
    if (shotDir) {
        const auto file = std::filesystem::path(shotDir) / (mode + "-" + std::to_string(enemies) + ".png");
        graphics->CaptureFrame().SavePng(file);
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    std::vector<std::string> cases = {"parts", "baked", "baked-full", "baked-cast", "s2"};
    std::vector<int> counts = {100, 1000};
    const char* shotDir = nullptr;
    Engine::RendererOptions renderer;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--frames") {
            frames = std::max(1, std::atoi(argv[i + 1]));
        } else if (flag == "--case") {
            cases = {argv[i + 1]};
        } else if (flag == "--enemies") {
            counts = {std::max(1, std::atoi(argv[i + 1]))};
        } else if (flag == "--busy") {
            busyBattle = std::atoi(argv[i + 1]) != 0;
        } else if (flag == "--shot") {
            shotDir = argv[i + 1];
        } else if (flag == "--fxaa") {
            renderer.fxaa = std::atoi(argv[i + 1]) != 0;
        } else if (flag == "--shadow-map") {
            renderer.shadowMapSize = std::max(16, std::atoi(argv[i + 1]));
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    std::printf("%-16s %7s %10s %10s %10s %12s %11s %6s %7s %10s %10s\n", "case", "enemies", "median ms",
                "p99 ms", "in a row", "main cpu ms", "all cpu ms", "calls", "shadow", "triangles", "shadow");
    for (const std::string& mode : cases) {
        for (int enemies : counts) {
            const Figures f = Run(mode, enemies, frames, shotDir, renderer);
            std::printf("%-16s %7d %10.2f %10.2f %10.2f %12.2f %11.2f %6d %7d %10d %10d\n", mode.c_str(),
                        enemies, f.medianMs, f.p99Ms, f.pipelinedMs, f.cpuMs, f.allCpuMs, f.drawCalls,
                        f.shadowDrawCalls, f.triangles, f.shadowTriangles);
            std::fflush(stdout);
        }
    }
    return 0;
}
