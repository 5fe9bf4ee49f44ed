/*
 * Replaces the allocation functions with ones that raise a per-thread counter and then hand the
 * request on. The operator new forms go through CountedNew or CountedAlignedNew, which count a new
 * call and take the memory from malloc or posix_memalign; where those are replaced too, they add
 * the heap call, so one new raises both counters by one. A benchmark reads Now() before and after
 * its work, on the same thread, and subtracts.
 */
#pragma once

// Counts the heap calls of the calling thread. Include it in exactly one benchmark source: it
// replaces the global operator new and, outside sanitizer builds, the malloc family, so Bullet's
// and the driver's allocations on this thread count too. "new" calls are our C++ code's share.
#include <cstddef>
#include <cstdlib>
#include <new>

#if !defined(__SANITIZE_ADDRESS__)
// Left undefined in sanitizer builds, where the #if tests below read it as 0.
#define ZENKEL_COUNT_MALLOC 1
extern "C" {
// The C library's own entry points. The replacements call these, since calling malloc from malloc
// would never end.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}
#endif

namespace CountingAllocator {

struct Counts {
    unsigned long newCalls = 0;
    unsigned long heapCalls = 0;  // malloc family, operator new included
};

// Its initial values are constants, so the first malloc on a thread can use it without running any
// set-up code. Being per thread, it needs no lock.
inline thread_local Counts counts;

inline Counts Now() {
    return counts;
}

}  // namespace CountingAllocator

#if ZENKEL_COUNT_MALLOC
extern "C" {
void* malloc(size_t size) {
    ++CountingAllocator::counts.heapCalls;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    ++CountingAllocator::counts.heapCalls;
    return __libc_calloc(count, size);
}
// Counts one call whether the block grows, shrinks or moves.
void* realloc(void* pointer, size_t size) {
    ++CountingAllocator::counts.heapCalls;
    return __libc_realloc(pointer, size);
}
// Frees are not counted, so the figures tell how often memory was asked for, not how much is still
// held.
void free(void* pointer) {
    __libc_free(pointer);
}
void* memalign(size_t alignment, size_t size) {
    ++CountingAllocator::counts.heapCalls;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
    ++CountingAllocator::counts.heapCalls;
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    ++CountingAllocator::counts.heapCalls;
    void* pointer = __libc_memalign(alignment, size);
    if (!pointer) {
        return 12;  // ENOMEM
    }
    *out = pointer;
    return 0;
}
}
#endif

namespace CountingAllocator {
inline void* CountedNew(std::size_t size) {
    ++counts.newCalls;
#if !ZENKEL_COUNT_MALLOC
    // Without the malloc replacement nothing else would count this call; with it, counting here
    // would count it twice.
    ++counts.heapCalls;
#endif
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* pointer = std::malloc(size ? size : 1)) {
        return pointer;
    }
    throw std::bad_alloc();
}
inline void* CountedAlignedNew(std::size_t size, std::align_val_t alignment) {
    ++counts.newCalls;
    const std::size_t align = static_cast<std::size_t>(alignment);
    void* pointer = nullptr;
    // posix_memalign wants at least the size of a pointer: with 8-byte pointers an alignment of 4
    // is raised to 8, and 64 stays 64.
    if (posix_memalign(&pointer, align < sizeof(void*) ? sizeof(void*) : align, size ? size : 1) != 0) {
        throw std::bad_alloc();
    }
    return pointer;
}
}  // namespace CountingAllocator

void* operator new(std::size_t size) {
    return CountingAllocator::CountedNew(size);
}
void* operator new[](std::size_t size) {
    return CountingAllocator::CountedNew(size);
}
// The exception has to be caught here and turned into null, because leaving a noexcept function
// with it would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountingAllocator::CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountingAllocator::CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountingAllocator::CountedAlignedNew(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return CountingAllocator::CountedAlignedNew(size, alignment);
}
void operator delete(void* pointer) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    std::free(pointer);
}
// Plain free is right for aligned blocks too, as they come from posix_memalign.
void operator delete(void* pointer, std::align_val_t) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, std::align_val_t) noexcept {
    std::free(pointer);
}
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept {
    std::free(pointer);
}
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept {
    std::free(pointer);
}
