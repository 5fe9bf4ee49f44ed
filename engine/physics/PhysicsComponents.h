#pragma once

namespace Engine {

// Makes the collider, body and navigation components nameable in templates. Called by
// PhysicsSystem::Install; a static initialiser would be dropped with the unreferenced object file.
void RegisterPhysicsComponents();

}  // namespace Engine
