/*
 * Locks the weak pointer on each call, so a handle whose state is gone stops nothing and reads as
 * not running.
 */
#include "engine/sequence/SequenceHandle.h"

#include "engine/sequence/SequenceState.h"

namespace Engine {

void SequenceHandle::Stop() {
    if (auto running = state.lock()) {
        running->Stop();
    }
}

bool SequenceHandle::IsRunning() const {
    auto running = state.lock();
    return running && !running->IsFinished();
}

}  // namespace Engine
