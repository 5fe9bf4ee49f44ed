#pragma once

namespace Engine {

class Application;

// Plugs physics and navigation into the frame loop: the crowd and then the physics step after each
// fixed update, nav mesh rebuilds and path requests after Update, trigger exits of departed colliders after
// LateUpdate; registers the component types for templates.
class PhysicsSystem {
public:
    static void Install(Application& app);
    // Empties contact state, the layer matrix, the nav mesh and the crowd (for tests).
    static void Reset();
};

}  // namespace Engine
