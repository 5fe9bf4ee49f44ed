/*
 * Measures two scene costs: building and tearing down object trees from a JSON template, and
 * running a frame over many objects with an updating component. Spinner is the small workload for
 * both, created by its registered name in the first case and added directly in the second. Each
 * benchmark makes its own headless application before it touches the scene.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

class Spinner : public Engine::Component {
public:
    float speed = 90;
    float angle = 0;
    void Update() override { angle += speed * Engine::Time::deltaTime; }
    static void Bind(Spinner& self, Engine::FieldReader& fields) { fields.Read("speed", self.speed); }
};

// About the size of a pooled enemy view: a root with a body, a head, a gauge and two effects.
const nlohmann::ordered_json& EnemyTemplate() {
    // Parsed once, on the first call, so later instantiations pay only for building the objects.
    static const auto tree = nlohmann::ordered_json::parse(R"({
        "name": "Enemy", "layer": "Enemy", "components": [{"type": "Spinner", "speed": 45}],
        "children": [
            {"name": "Body", "transform": {"position": [0, 0.5, 0]}, "components": [{"type": "Spinner"}],
             "children": [{"name": "Head", "transform": {"position": [0, 0.6, 0]}}]},
            {"name": "Gauge", "transform": {"position": [0, 1.4, 0]}},
            {"name": "Hit", "active": false}, {"name": "Trail", "active": false}
        ]})");
    return tree;
}

void BM_CreateAndDestroyFromTemplate(benchmark::State& state) {
    Engine::Application app(Engine::RunMode::Headless);
    // The template refers to the component by this name, so it is registered before the first
    // instantiation.
    Engine::ComponentRegistry::Register<Spinner>("Spinner", &Spinner::Bind);
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::GameObject*> objects(count);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            objects[i] = &Engine::Templates::InstantiateJson(EnemyTemplate(), nullptr, "bench");
        }
        for (auto* object : objects) {
            Engine::GameObject::Destroy(object);
        }
        // Flushing inside the loop counts the removal itself and keeps destroyed trees from piling
        // up between iterations.
        Engine::Scene::Current().FlushDestroyed();
    }
    // An item is a whole tree of six objects, so 10,000 items stand for 60,000 objects.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateAndDestroyFromTemplate)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    Engine::Application app(Engine::RunMode::Headless);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Engine::GameObject::Create("Spinner").AddComponent<Spinner>();
    }
    for (auto _ : state) {
        app.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
