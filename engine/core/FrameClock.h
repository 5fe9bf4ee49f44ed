#pragma once

#include "engine/core/Time.h"

namespace Engine {

// The frame time that timers, waits and tweens advance by: game time (scaled, stops at time
// scale 0) or real time.
struct FrameClock {
    static float Delta(bool realTime) { return realTime ? Time::unscaledDeltaTime : Time::deltaTime; }

    // Sums of frame times drift by a few ulps; a wait of 1 s must end on the 60th 1/60 s frame.
    static bool Reached(double elapsed, double seconds) { return elapsed + 1e-6 >= seconds; }
};

}  // namespace Engine
