#pragma once

#include <functional>
#include <utility>

#include "engine/sequence/Sequence.h"

namespace Engine {

// The waits a Sequence can co_await. A wait that has begun never ends in the same frame.

// Seconds of game time (scaled; never ends at time scale 0). Zero or less does not wait.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Sequence::Handle frame) const;
    void await_resume() const noexcept {}
    float seconds;
};

// Seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Sequence::Handle frame) const;
    void await_resume() const noexcept {}
    float seconds;
};

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle frame) const;
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step (none run while the time scale is 0).
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle frame) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate holds; otherwise checks it once a frame, after Update.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Sequence::Handle frame);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

}  // namespace Engine
