#pragma once

namespace Engine {

class Application;

// Wires timers, timed sequences and tweens into the frame loop: after Update, timers then
// sequences run in the Sequences phase and tweens in the Tweens phase; fixed-step waits end after
// each fixed step. Everything still running is dropped at shutdown, before the scene is cleared.
class ReactiveSystem {
public:
    // Install before anything else that hooks the Input phase, so timers, waits and tweens started
    // there know the frame they start in.
    static void Install(Application& application);
    // Drops every timer, sequence and tween (also done by Install, so each application starts clean).
    static void Reset();
};

}  // namespace Engine
