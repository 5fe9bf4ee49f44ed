#pragma once

#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Ref.h"
#include "game/framework/AbstractView.h"

namespace Project {

// Carries the small views that follow board objects (life gauges, damage numbers, coins): each view
// published on GameEvents::WorldUICreated moves under this screen, and its world anchor keeps it at
// its object's screen position.
class WorldUIScreenView : public Orvane::Core::AbstractView {
public:
    static constexpr const char* path = "Prefabs/Game/Screens/WorldUIScreenView";
    static constexpr int tier = 3;

    static WorldUIScreenView& Create();

    void OnWorldUIAdded(Engine::GameObject& view);
    // The adopted views still alive.
    const std::vector<Engine::Ref<Engine::GameObject>>& Views();

    void Awake() override;

    static void Bind(WorldUIScreenView&, Engine::FieldReader&) {}

private:
    std::vector<Engine::Ref<Engine::GameObject>> uis;
};

}  // namespace Project
