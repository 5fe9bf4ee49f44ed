#pragma once

#include <cstddef>

namespace Engine {

// Storage for sequence frames and their running state, kept for reuse: a sequence that starts and
// ends again and again (a death clip, a one-shot) costs the heap nothing once its size was seen.
// Blocks are kept per thread, by size in steps of a cache line, a bounded number of each.
class FrameStore {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;
    // Blocks of this size waiting for reuse on this thread.
    static std::size_t Kept(std::size_t size);
};

// An allocator over the store, for the state shared_ptr keeps beside its object.
template <class T>
struct FrameAllocator {
    using value_type = T;
    FrameAllocator() = default;
    template <class U>
    FrameAllocator(const FrameAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(FrameStore::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { FrameStore::Release(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const FrameAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine
