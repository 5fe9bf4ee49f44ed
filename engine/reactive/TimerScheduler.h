#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace Engine {

// Runs the timers of timer streams; ticked once per frame by ReactiveSystem.
class TimerScheduler {
public:
    // Fires `due` seconds after now, then every `period` seconds when repeating.
    static Disposable Schedule(float due, float period, bool repeating, bool realTime,
                               std::function<void()> onTick);
    static void Tick();
    static void Reset();
    static size_t PendingCount();

private:
    struct Timer {
        double elapsed = 0;
        double due;
        double period;
        bool repeating;
        bool realTime;
        int startFrame;
        bool alive = true;
        std::function<void()> onTick;
    };
    static std::vector<std::shared_ptr<Timer>>& Timers();
};

}  // namespace Engine
