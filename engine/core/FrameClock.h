#pragma once

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

// The frame time that timers, waits and tweens advance by: game time (scaled, stops at time
// scale 0) or real time.
struct FrameClock {
    static float Delta(bool realTime) { return realTime ? Time::unscaledDeltaTime : Time::deltaTime; }

    // Sums of frame times drift by a few ulps; a wait of 1 s must end on the 60th 1/60 s frame.
    static bool Reached(double elapsed, double seconds) { return elapsed + 1e-6 >= seconds; }

    // The frame running now: Time counts a frame only after its Input phase, so once BeginFrame
    // has run this is already the new frame. Timers, waits and tweens skip the frame they start
    // in, also when a click starts them in the Input phase.
    static int Frame() { return std::max(Time::frameCount, begunFrame); }
    // Called first in each frame's Input phase.
    static void BeginFrame() { begunFrame = Time::frameCount + 1; }
    static void Reset() { begunFrame = 0; }

private:
    static inline int begunFrame = 0;
};

}  // namespace Engine
