#pragma once

#include <functional>

#include "engine/reactive/Disposable.h"

namespace Engine {

// A timer stream: each subscription starts its own timer, ticked once per frame after Update.
// A timer never counts the frame in which it was subscribed.
class TimerStream {
public:
    TimerStream(float dueSeconds, float periodSeconds, bool repeating, bool realTime)
        : due(dueSeconds), period(periodSeconds), repeating(repeating), realTime(realTime) {}

    Disposable Subscribe(std::function<void()> onTick) const;

private:
    float due;
    float period;
    bool repeating;
    bool realTime;
};

// Factories of timer streams, in game time (scaled, paused at time scale 0) or real time.
class Observable {
public:
    // Fires once, `seconds` after subscription.
    static TimerStream Timer(float seconds, bool realTime = false);
    // Fires every `seconds` until disposed.
    static TimerStream Interval(float seconds, bool realTime = false);
};

}  // namespace Engine
