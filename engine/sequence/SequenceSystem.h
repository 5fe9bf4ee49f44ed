#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"

namespace Engine {

class Component;
class GameObject;
class SequenceState;

// Runs the timed sequences: waits end in the frame's sequence phase (after Update), fixed-step
// waits after each fixed step.
class SequenceSystem {
public:
    // Runs `sequence` at once up to its first wait. An inactive host starts nothing (warning).
    static SequenceHandle Start(Component& host, Sequence sequence);
    // Readies `host`'s object for sequences ahead of the first, so a start later adds nothing to it.
    static void Prepare(Component& host);
    // Stops the sequences started on this component.
    static void StopAll(const Component& host);
    // Stops the sequences of every component of this object.
    static void StopAllOn(const GameObject& object);
    static void Tick();
    static void FixedTick();
    static size_t RunningCount();
    // Stops everything (tests, application shutdown).
    static void Reset();

private:
    static std::vector<std::shared_ptr<SequenceState>>& States();
    template <class Visit>
    static void ForEach(Visit&& visit);
    static void Compact();
    static inline int walking = 0;
};

inline SequenceHandle StartSequence(Component& host, Sequence sequence) {
    return SequenceSystem::Start(host, std::move(sequence));
}

inline void StopAllSequences(const Component& host) {
    SequenceSystem::StopAll(host);
}

}  // namespace Engine
