/*
 * Moves and destroys the owner of a coroutine frame, and routes frame memory and callback waits to
 * the frame store and the running state.
 */
#include "engine/sequence/Sequence.h"

#include "engine/sequence/FrameStore.h"
#include "engine/sequence/SequenceState.h"

namespace Engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // The frame owned so far is destroyed first; overwriting its handle would leak it.
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) {
        handle.destroy();
    }
}

void* Sequence::promise_type::operator new(std::size_t size) {
    return FrameStore::Allocate(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FrameStore::Release(frame, size);
}

std::function<void()> Sequence::promise_type::SuspendUntilWoken(Handle self) {
    return state->SuspendUntilWoken(self);
}

}  // namespace Engine
