/*
 * Packs timer settings into a small value; a timer starts only in Subscribe, so one stream can be
 * subscribed several times.
 */
#include "engine/reactive/Observable.h"

#include "engine/reactive/TimerScheduler.h"

namespace Engine {

Disposable TimerStream::Subscribe(std::function<void()> onTick) const {
    return TimerScheduler::Schedule(due, period, repeating, realTime, std::move(onTick));
}

TimerStream Observable::Timer(float seconds, bool realTime) {
    return TimerStream(seconds, 0, false, realTime);
}

TimerStream Observable::Interval(float seconds, bool realTime) {
    // The first tick also waits a full period.
    return TimerStream(seconds, seconds, true, realTime);
}

}  // namespace Engine
