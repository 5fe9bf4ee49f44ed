/*
 * Measures animation updates for a board of towers, with no graphics. The runtime, the game
 * components and the tower data are set up first, since the towers are built from them. The timed
 * loop then sets the due triggers and advances the animation system directly, without running
 * whole frames.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/GameComponents.h"
#include "game/data/Master.h"
#include "game/data/TowerFamily.h"
#include "game/towers/TowerView.h"

namespace {

// The family clips of the S2 battle's units: N units of every fighting family in turn, idling and
// playing a one-shot every half second each (staggered), one animation update a frame.
void BM_UnitClips(benchmark::State& state) {
    Engine::Application app(Engine::RunMode::Headless);
    Engine::EngineOptions options;
    options.graphics = false;
    Engine::EngineRuntime::Install(app, options);
    Project::RegisterGameComponents();
    Project::Master::LoadTowerMasterDataset();
    std::vector<Project::TowerKind> kinds;
    for (const Project::ITowerMaster* master : Project::Master::GetTowerMasters()) {
        if (Project::TowerFamilyName(master->kind) != "Farm") {
            kinds.push_back(master->kind);
        }
    }
    Engine::GameObject& board = Engine::GameObject::Create("Board");
    std::vector<Engine::Animator*> animators;
    const int count = static_cast<int>(state.range(0));
    // Stepping by 7 mixes the kinds and reaches all of them unless their number is a multiple of
    // 7; ten kinds would come as 0, 7, 4, 1 and so on. The list must not be empty, or the
    // remainder divides by zero.
    for (int i = 0; i < count; ++i) {
        auto& unit = dynamic_cast<Project::TowerView&>(
            Project::TowerView::Create(kinds[static_cast<size_t>(i * 7) % kinds.size()], &board));
        unit.transform().SetPosition(glm::vec3(float(i % 10) * 1.5f, 0.0f, float(i / 10) * 1.5f));
        for (const auto& animator : unit.Animators()) {
            animators.push_back(animator.Get());
        }
    }
    int frame = 0;
    for (auto _ : state) {
        // Each animator is due every 30 frames, half a second at the fixed 1/60 step. Frame 31
        // triggers animators 1, 31, 61 and so on.
        for (size_t i = static_cast<size_t>(frame % 30); i < animators.size(); i += 30) {
            animators[i]->SetTrigger("Stun");
        }
        Engine::AnimationSystem::Update(1.0f / 60.0f);
        ++frame;
    }
    // Items are units, not animators, of which a unit may have several.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UnitClips)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
