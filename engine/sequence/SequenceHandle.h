#pragma once

#include <memory>

namespace Engine {

class SequenceState;

// Refers to a started sequence; stays valid (not running) after it ends.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> running) : state(std::move(running)) {}

    // Destroys its frames; a sequence that stops itself ends at its next wait.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<SequenceState> state;
};

}  // namespace Engine
