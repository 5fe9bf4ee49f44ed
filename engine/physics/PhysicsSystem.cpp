#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void PhysicsSystem::Install(Application& app) {
    RegisterPhysicsComponents();
    // The crowd walks in the fixed step, so a fast game moves it in even steps, not in frame-sized leaps;
    // the physics step then sees where the agents went.
    app.AddHook(Application::Phase::FixedStep, [] {
        NavMeshSurface::Update(Time::fixedDeltaTime);
        PhysicsWorld::Instance().Step(Time::fixedDeltaTime);
    });
    // Obstacle changes and new paths still take effect in a frame without a fixed step.
    app.AddHook(Application::Phase::Update, [] { NavMeshSurface::Update(0.0f); });
    app.AddHook(Application::Phase::LateUpdate, [] { PhysicsWorld::Instance().DeliverDepartures(); });
    app.AddHook(Application::Phase::EndOfFrame, [] { PhysicsWorld::Instance().ClearRecentRays(); });
}

void PhysicsSystem::Reset() {
    LayerCollisionMatrix::ResetToDefaults();
    PhysicsWorld::Instance().Reset();
    NavMeshSurface::Reset();
}

}  // namespace Engine
