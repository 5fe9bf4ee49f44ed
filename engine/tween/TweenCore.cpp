/*
 * Turns a playhead time into eased progress for one tween and fires its callbacks. GoTo takes off
 * the delay, finds the current loop and the fraction done of it, and hands the eased fraction to
 * Apply. Startup runs once before the first Apply, and NextLoop runs for each loop passed in
 * incremental mode. Reaching the end, by time or by Complete, goes through FinishAt.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FrameClock.h"
#include "engine/core/Time.h"

namespace Engine {

TweenCore::TweenCore() : createdFrame(FrameClock::Frame()) {}

void TweenCore::SetTarget(const Object& object) {
    target = &object;
    targetToken = object.AliveToken();
    hasTarget = true;
}

void TweenCore::SetLink(const Object& object) {
    linkToken = object.AliveToken();
    hasLink = true;
}

bool TweenCore::Alive() const {
    // A weak_ptr that was never set also reads as expired, so the flags keep a tween without
    // target or link alive.
    return !(hasTarget && targetToken.expired()) && !(hasLink && linkToken.expired());
}

double TweenCore::FullDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

void TweenCore::BeginIfNeeded() {
    if (!started) {
        started = true;
        Startup();
    }
}

void TweenCore::AdvanceLoopsTo(int loop) {
    // One long step may pass several loops; NextLoop still runs once for each, so the values move
    // on by the right amount.
    for (; loopsDone < loop; ++loopsDone) {
        if (loopType == LoopType::Incremental) {
            NextLoop();
        }
    }
}

void TweenCore::GoTo(double time) {
    if (!IsActive() || !FrameClock::Reached(time, delay)) {
        return;
    }
    BeginIfNeeded();
    const double local = std::max(0.0, time - delay);
    if (loops >= 0 && FrameClock::Reached(local, static_cast<double>(duration) * loops)) {
        AdvanceLoopsTo(loops - 1);
        // An even number of yoyo loops ends back at the start: 2 loops finish at 0, 3 loops at 1.
        FinishAt(loopType == LoopType::Yoyo && loops % 2 == 0 ? 0.0f : 1.0f);
        return;
    }
    // Not done, so duration > 0 here.
    const int loop = static_cast<int>(std::floor(local / duration));
    AdvanceLoopsTo(loop);
    // With duration 2 and local 5, loop is 2 and progress is (5 - 4) / 2 = 0.5.
    float progress = static_cast<float>((local - static_cast<double>(loop) * duration) / duration);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        progress = 1 - progress;
    }
    Apply(Easing::Evaluate(ease, progress));
    if (onUpdate) {
        onUpdate();
    }
}

void TweenCore::Complete() {
    if (!IsActive()) {
        return;
    }
    BeginIfNeeded();
    if (loops >= 0) {
        AdvanceLoopsTo(loops - 1);
    }
    // An endless tween has no last loop, so loopsDone, the loop last reached, decides: a yoyo
    // stopped in loop 1 ends at 0.
    FinishAt(loopType == LoopType::Yoyo && loopsDone % 2 == 1 ? 0.0f : 1.0f);
}

void TweenCore::FinishAt(float progress) {
    if (!IsActive()) {
        return;
    }
    Apply(Easing::Evaluate(ease, progress));
    // Set before the callbacks run, so one that calls Complete or GoTo on this tween returns at
    // once instead of finishing it twice.
    completed = true;
    if (onUpdate) {
        onUpdate();
    }
    if (onComplete) {
        onComplete();
    }
}

int TweenCore::KillNested(const Object*, bool) {
    return 0;
}

}  // namespace Engine
