/*
 * Drives one sequence as a small state machine: a wait records the frame and its condition through
 * Suspend, the ready checks test that condition, and Resume clears it and runs the frame to its
 * next wait. Stop and the end of the root frame both lead to Finish, which destroys the frames
 * once. The state must be owned by a shared pointer, which the wake callbacks rely on.
 */
#include "engine/sequence/SequenceState.h"

#include <exception>

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

SequenceState::SequenceState(Component& owner, Sequence::Handle frame)
    : host(&owner), hostObject(&owner.gameObject()), root(frame), current(frame) {
    root.promise().state = this;
}

std::string SequenceState::HostName() const {
    const Component* owner = host.Get();
    return owner ? owner->name() : "a destroyed object";
}

SequenceState::~SequenceState() {
    Finish();
}

void SequenceState::Suspend(std::coroutine_handle<> frame, Wait kind, double duration,
                            std::function<bool()> predicate) {
    // This is the innermost frame, so a nested sequence is resumed directly and not through its
    // root.
    current = frame;
    wait = kind;
    seconds = duration;
    elapsed = 0;
    until = std::move(predicate);
    waitFrame = FrameClock::Frame();
    waitFixedTime = Time::fixedTime;
    woken = false;
    // A new id makes the callbacks of earlier waits stale: one made for wait 3 does nothing once
    // wait 4 has begun.
    ++waitId;
}

std::function<void()> SequenceState::SuspendUntilWoken(std::coroutine_handle<> frame) {
    Suspend(frame, Wait::Woken);
    // The weak reference lets a callback outlive the sequence without keeping its state alive.
    return [weak = weak_from_this(), id = waitId] {
        auto state = weak.lock();
        if (state && state->waitId == id && state->wait == Wait::Woken) {
            state->woken = true;
        }
    };
}

bool SequenceState::ReadyThisFrame() {
    // A wait never counts the frame in which it began.
    const bool sameFrame = FrameClock::Frame() == waitFrame;
    switch (wait) {
        case Wait::Frame:
            return !sameFrame;
        case Wait::GameSeconds:
        case Wait::RealSeconds:
            if (sameFrame) {
                return false;
            }
            // Each call adds a delta, so a second call in the same frame would shorten the wait.
            elapsed += FrameClock::Delta(wait == Wait::RealSeconds);
            return FrameClock::Reached(elapsed, seconds);
        case Wait::Until:
            if (sameFrame) {
                return false;
            }
            return CheckUntil();
        case Wait::Woken:
            return woken;
        case Wait::None:
        case Wait::FixedStep:
            return false;
    }
    return false;
}

bool SequenceState::CheckUntil() {
    // Held outside the state while it runs: the predicate may stop this sequence.
    std::function<bool()> predicate = std::move(until);
    try {
        if (predicate()) {
            return true;
        }
    } catch (...) {
        Log::Error("Sequence on " + HostName() + " failed: " + Describe(std::current_exception()));
        Stop();
        return false;
    }
    if (!finished) {
        // Put back for the next frame's check, unless the predicate stopped the sequence and
        // Finish has already cleared the wait.
        until = std::move(predicate);
    }
    return false;
}

bool SequenceState::ReadyThisFixedStep() const {
    return wait == Wait::FixedStep && Time::fixedTime > waitFixedTime;
}

void SequenceState::Resume() {
    if (finished || running || !current) {
        return;
    }
    // Cleared before the frame runs, because the frame records its next wait itself; clearing
    // afterwards would erase that one.
    wait = Wait::None;
    until = nullptr;
    running = true;
    current.resume();
    running = false;
    if (root.done()) {
        // An exception in a nested sequence is rethrown in the frame awaiting it, so only one that
        // escapes the root arrives here.
        if (root.promise().exception) {
            Log::Error("Sequence on " + HostName() + " failed: " + Describe(root.promise().exception));
        }
        Finish();
    } else if (stopRequested) {
        Finish();
    }
}

void SequenceState::Stop() {
    if (running) {
        // A frame must not be destroyed while it executes, so a stop from inside is only noted,
        // and Resume finishes the sequence once it has control back.
        stopRequested = true;
        return;
    }
    Finish();
}

bool SequenceState::HostUsable() const {
    const Component* owner = host.Get();
    return owner && !stopRequested && owner->gameObject().activeInHierarchy();
}

void SequenceState::Finish() {
    if (finished) {
        return;
    }
    finished = true;
    wait = Wait::None;
    until = nullptr;
    current = nullptr;
    // Destroying the root frame destroys the nested frames it awaits. Their destructors may call
    // back into this state; it already reads as finished.
    if (auto frame = std::exchange(root, nullptr)) {
        frame.destroy();
    }
}

}  // namespace Engine
