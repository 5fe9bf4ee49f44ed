/*
 * Keeps the list of started sequences and walks it to resume or stop them. Start appends a state
 * and runs it at once; Tick and FixedTick later resume the states whose waits are over, and the
 * stop calls pick them by host component or object. Finished states stay listed until no walk is
 * under way, so nested starts and stops never shift the indices.
 */
#include "engine/sequence/SequenceSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/FrameStore.h"
#include "engine/sequence/SequenceRunner.h"
#include "engine/sequence/SequenceState.h"

namespace Engine {

std::vector<std::shared_ptr<SequenceState>>& SequenceSystem::States() {
    static std::vector<std::shared_ptr<SequenceState>> states;
    return states;
}

// Walks can nest, for instance when a resumed sequence stops others; `walking` counts them, so
// only the outermost one shrinks the list. States appended meanwhile are visited too, as the size
// is read on each turn.
template <class Visit>
void SequenceSystem::ForEach(Visit&& visit) {
    auto& states = States();
    ++walking;
    // Indexed and with a local owner: sequences may start or stop others while they run.
    for (size_t i = 0; i < states.size(); ++i) {
        std::shared_ptr<SequenceState> state = states[i];
        if (!state->IsFinished()) {
            visit(*state);
        }
    }
    --walking;
    Compact();
}

void SequenceSystem::Compact() {
    if (walking == 0) {
        std::erase_if(States(), [](const auto& state) { return state->IsFinished(); });
    }
}

SequenceHandle SequenceSystem::Start(Component& host, Sequence sequence) {
    GameObject& object = host.gameObject();
    // Returning here leaves the frame with `sequence`, whose destructor destroys it before any of
    // its body has run.
    if (!object.activeInHierarchy()) {
        Log::Warning("Sequence not started: " + object.name + " is inactive");
        return {};
    }
    Sequence::Handle frame = sequence.Release();
    if (!frame) {
        return {};
    }
    Prepare(host);
    auto state = std::allocate_shared<SequenceState>(FrameAllocator<SequenceState>{}, host, frame);
    // Listed before its first run, so a stop call made from inside it can find it.
    States().push_back(state);
    state->Resume();
    Compact();
    return SequenceHandle(state);
}

void SequenceSystem::Prepare(Component& host) {
    GameObject& object = host.gameObject();
    // One runner per object is enough, as it stops sequences by object and not by component.
    if (!object.GetComponent<SequenceRunner>()) {
        object.AddComponent<SequenceRunner>();
    }
}

void SequenceSystem::StopAll(const Component& host) {
    ForEach([&](SequenceState& state) {
        if (state.Host() == &host) {
            state.Stop();
        }
    });
}

void SequenceSystem::StopAllOn(const GameObject& object) {
    ForEach([&](SequenceState& state) {
        if (state.HostObject() == &object) {
            state.Stop();
        }
    });
}

void SequenceSystem::Tick() {
    ForEach([](SequenceState& state) {
        // Checked before the wait, so no predicate is called for a host that is gone or inactive.
        if (!state.HostUsable()) {
            state.Stop();
        } else if (state.ReadyThisFrame()) {
            state.Resume();
        }
    });
}

void SequenceSystem::FixedTick() {
    ForEach([](SequenceState& state) {
        if (!state.HostUsable()) {
            state.Stop();
        } else if (state.ReadyThisFixedStep()) {
            state.Resume();
        }
    });
}

size_t SequenceSystem::RunningCount() {
    const auto& states = States();
    // Finished states can still be listed during a walk, so the list's size would count too many.
    return static_cast<size_t>(
        std::count_if(states.begin(), states.end(), [](const auto& state) { return !state->IsFinished(); }));
}

void SequenceSystem::Reset() {
    ForEach([](SequenceState& state) { state.Stop(); });
}

}  // namespace Engine
