#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reactive/ReactiveSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UIComponentFields.h"
#include "game/battle/BattleComponents.h"
#include "game/terrain/TerrainViews.h"

// The headless engine a battle benchmark runs on: the systems a battle's step uses and every
// component type its templates name, with one fixed step a frame so a frame is a whole step.
inline std::unique_ptr<Engine::Application> MakeBattleBenchEngine() {
    auto app = std::make_unique<Engine::Application>(Engine::RunMode::Headless);
    Engine::Log::SetEnabled(false);
    Engine::PhysicsSystem::Reset();
    Engine::ReactiveSystem::Install(*app);
    Engine::PhysicsSystem::Install(*app);
    Engine::RenderComponents::Register();
    Engine::UIComponentFields::RegisterAll();
    Project::RegisterBattleComponents();
    Project::TerrainViews::Register();
    Engine::Time::fixedDeltaTime = Engine::Application::headlessFrameSeconds;
    return app;
}
