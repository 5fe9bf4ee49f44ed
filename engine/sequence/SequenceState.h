#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"

namespace Engine {

class Component;
class GameObject;

// One running sequence: its root frame, the innermost frame now waiting, and what it waits for.
class SequenceState : public std::enable_shared_from_this<SequenceState> {
public:
    enum class Wait { None, Frame, FixedStep, GameSeconds, RealSeconds, Until, Woken };

    SequenceState(Component& host, Sequence::Handle root);
    ~SequenceState();
    SequenceState(const SequenceState&) = delete;
    SequenceState& operator=(const SequenceState&) = delete;

    void Suspend(std::coroutine_handle<> frame, Wait kind, double seconds = 0,
                 std::function<bool()> until = nullptr);
    std::function<void()> SuspendUntilWoken(std::coroutine_handle<> frame);

    // True when the wait is over; advances time waits by this frame's time.
    bool ReadyThisFrame();
    bool ReadyThisFixedStep() const;
    // Runs the waiting frame up to its next wait or its end; logs an exception that escapes it.
    void Resume();
    // Destroys the frames now, or right after they return when they are running.
    void Stop();

    bool HostUsable() const;
    const Component* Host() const { return host.Get(); }
    const GameObject* HostObject() const { return hostObject; }
    bool IsFinished() const { return finished; }

private:
    bool CheckUntil();
    // Named only when a failure is logged, so a start copies no name.
    std::string HostName() const;
    void Finish();

    Ref<Component> host;
    const GameObject* hostObject;
    Sequence::Handle root;
    std::coroutine_handle<> current;
    Wait wait = Wait::None;
    double seconds = 0;
    double elapsed = 0;
    std::function<bool()> until;
    int waitFrame = 0;
    float waitFixedTime = 0;
    uint64_t waitId = 0;
    bool woken = false;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

}  // namespace Engine
