/*
 * Plays child tweens and callbacks from a single playhead. Building calls record entries with a
 * start time and grow the length; GoTo then turns the sequence's time into a playhead position and
 * hands each reached child its own local time. Once started, the entries are frozen, because GoTo
 * holds references into them while user callbacks run.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"

namespace Engine {

SequenceTween::SequenceTween() {
    ease = Ease::Linear;
}

bool SequenceTween::Editable() const {
    if (IsStarted()) {
        Log::Warning("A tween sequence cannot change once it has started");
        return false;
    }
    return true;
}

// Configure a tween before adding it: its full duration is measured here, once, to extend the
// timeline.
void SequenceTween::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!Editable() || !tween) {
        return;
    }
    if (tween.get() == this || tween->nested || tween->IsStarted()) {
        Log::Warning("A tween that is nested or already running cannot join a sequence");
        return;
    }
    if (tween->loops < 0) {
        Log::Warning("A tween in a sequence cannot loop forever; it plays once");
        tween->loops = 1;
    }
    tween->nested = true;
    length = std::max(length, at + tween->FullDuration());
    entries.push_back({at, std::move(tween), nullptr});
}

// The entry count tells whether Insert accepted the tween. With length 2, appending a 3 second
// tween puts it at 2 and makes the length 5; a Join after that also starts at 2.
void SequenceTween::Append(std::shared_ptr<TweenCore> tween) {
    const size_t before = entries.size();
    const double at = length;
    Insert(at, std::move(tween));
    if (entries.size() > before) {
        lastAppendAt = at;
    }
}

void SequenceTween::Join(std::shared_ptr<TweenCore> tween) {
    Insert(lastAppendAt, std::move(tween));
}

void SequenceTween::AppendInterval(double seconds) {
    if (!Editable()) {
        return;
    }
    // A Join after an interval starts together with the interval, not after it.
    lastAppendAt = length;
    length += std::max(0.0, seconds);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    if (!Editable()) {
        return;
    }
    entries.push_back({length, nullptr, std::move(callback)});
}

// Entries run in the order they were added, not by start time. With delay 1, length 4 and linear
// ease, time 3 puts the playhead at 2, and a child at 0.5 receives 1.5.
void SequenceTween::GoTo(double time) {
    if (!IsActive() || !FrameClock::Reached(time, delay)) {
        return;
    }
    BeginIfNeeded();
    const double local = std::clamp(time - delay, 0.0, length);
    const bool done = FrameClock::Reached(local, length);
    double position = local;
    if (ease != Ease::Linear && length > 0) {
        position = Easing::Evaluate(ease, static_cast<float>(local / length)) * length;
    }
    // Set outright, so that entries at the very end are reached whatever rounding the easing left.
    if (done) {
        position = length;
    }
    // Entries are fixed once started, so the references stay valid through the callbacks.
    for (Entry& entry : entries) {
        if (!FrameClock::Reached(position, entry.at)) {
            continue;
        }
        if (entry.tween) {
            entry.tween->GoTo(done ? entry.tween->FullDuration() : position - entry.at);
        } else if (!entry.fired) {
            // Marked before the call, so a callback that moves this sequence again does not fire
            // twice.
            entry.fired = true;
            if (entry.callback) {
                entry.callback();
            }
        }
        // A callback or child may have killed this sequence; the remaining entries must then not
        // run.
        if (!IsActive()) {
            return;
        }
    }
    if (done) {
        FinishAt(1);
    } else if (onUpdate) {
        onUpdate();
    }
}

void SequenceTween::Complete() {
    GoTo(FullDuration());
}

// A matching child is ended and counted as one; only children that do not match are searched
// deeper.
int SequenceTween::KillNested(const Object* object, bool complete) {
    int count = 0;
    for (Entry& entry : entries) {
        if (!entry.tween || !entry.tween->IsActive()) {
            continue;
        }
        if (entry.tween->Target() == object) {
            complete ? entry.tween->Complete() : entry.tween->Kill();
            ++count;
        } else {
            count += entry.tween->KillNested(object, complete);
        }
    }
    return count;
}

}  // namespace Engine
