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
    app.AddHook(Application::Phase::FixedStep, [] { PhysicsWorld::Instance().Step(Time::fixedDeltaTime); });
    app.AddHook(Application::Phase::Update, [] { NavMeshSurface::Update(Time::deltaTime); });
    app.AddHook(Application::Phase::LateUpdate, [] { PhysicsWorld::Instance().DeliverDepartures(); });
    app.AddHook(Application::Phase::EndOfFrame, [] { PhysicsWorld::Instance().ClearRecentRays(); });
}

void PhysicsSystem::Reset() {
    LayerCollisionMatrix::ResetToDefaults();
    PhysicsWorld::Instance().Reset();
    NavMeshSurface::Reset();
}

}  // namespace Engine
