#pragma once

#include <functional>

#include "engine/platform/GraphicsSystem.h"

namespace Engine {

class Application;

struct EngineOptions {
    // Off: no window and no drawing (a pure simulation, as in tests and autoplay without pictures).
    bool graphics = true;
    GraphicsOptions graphicsOptions;
    // Runs in the Input phase after the window's events and before the interface reads them, so
    // the events it hands to Input::HandleEvent count exactly as a player's (scripted play).
    std::function<void()> inputFeed;
};

// Puts every engine system into the frame loop in the order they depend on: reactive timers,
// sequences and tweens; physics and navigation; animation; the window, input and interface;
// rendering; sound.
class EngineRuntime {
public:
    // Returns the graphics system, or null when drawing is off or no window could be made (the
    // reason is logged and the game runs on without pictures).
    static GraphicsSystem* Install(Application& app, const EngineOptions& options);
};

}  // namespace Engine
