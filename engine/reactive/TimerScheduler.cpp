/*
 * Counts timers against the frame clock and fires their callbacks, keeping them in one list shared
 * by the whole program. Schedule appends a timer and returns a Disposable whose action marks it
 * dead; Tick advances the timers, fires those that are due and then sweeps out the dead ones.
 * Nothing fires unless Tick runs.
 */
#include "engine/reactive/TimerScheduler.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/Time.h"

namespace Engine {

std::vector<std::shared_ptr<TimerScheduler::Timer>>& TimerScheduler::Timers() {
    static std::vector<std::shared_ptr<Timer>> timers;
    return timers;
}

Disposable TimerScheduler::Schedule(float due, float period, bool repeating, bool realTime,
                                    std::function<void()> onTick) {
    auto timer = std::make_shared<Timer>();
    timer->due = due;
    timer->period = period;
    timer->repeating = repeating;
    timer->realTime = realTime;
    timer->startFrame = FrameClock::Frame();
    timer->onTick = std::move(onTick);
    Timers().push_back(timer);
    // Held weakly, so disposing of a timer that is already swept out or reset does nothing.
    return Disposable([weak = std::weak_ptr<Timer>(timer)] {
        if (auto gone = weak.lock()) {
            gone->alive = false;
        }
    });
}

void TimerScheduler::Tick() {
    auto& timers = Timers();
    // Timers added by a callback start counting next frame.
    const size_t count = timers.size();
    // A callback may reset the scheduler, emptying the list under the loop.
    for (size_t i = 0; i < count && i < timers.size(); ++i) {
        // The copy keeps the timer and its callback alive if onTick clears the list or makes it
        // reallocate.
        std::shared_ptr<Timer> timer = timers[i];
        if (!timer->alive || timer->startFrame == FrameClock::Frame()) {
            continue;
        }
        timer->elapsed += FrameClock::Delta(timer->realTime);
        if (!FrameClock::Reached(timer->elapsed, timer->due)) {
            continue;
        }
        if (timer->repeating) {
            // An interval fires at most once per frame; a long frame does not queue ticks.
            timer->elapsed = std::max(0.0, timer->elapsed - timer->due);
            // The time left over counts towards the next wait: due 1, period 0.5 and elapsed 1.03
            // leave 0.03 to count against 0.5.
            timer->due = timer->period;
        } else {
            timer->alive = false;
        }
        timer->onTick();
    }
    // Erasing waits for the loop to end, so its indices stay right.
    std::erase_if(timers, [](const auto& timer) { return !timer->alive; });
}

void TimerScheduler::Reset() {
    Timers().clear();
}

size_t TimerScheduler::PendingCount() {
    return static_cast<size_t>(
        std::count_if(Timers().begin(), Timers().end(), [](const auto& timer) { return timer->alive; }));
}

}  // namespace Engine
