/*
 * Gives Bullet an allocate and free pair that rounds small requests up to multiples of 16 bytes
 * and keeps freed small blocks on one list per size class. A header before each block records its
 * class, which tells Free where the block goes. The lists are shared globals without a lock, so
 * both functions must stay on one thread.
 */
#include "engine/physics/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace Engine {

namespace {

constexpr size_t granule = 16;
constexpr size_t smallClasses = 32;  // blocks up to 512 bytes are recycled

// Sits before every block, keeping the block at malloc's 16-byte alignment.
struct alignas(16) Header {
    size_t sizeClass;  // 0: a large block, freed to the system
};

// Overlays a freed block's own memory, so the lists need no storage of their own.
struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeLists[smallClasses + 1] = {};

void* Allocate(size_t size) {
    // Rounds up: 40 bytes gives 55 / 16 = 3, a 48-byte block. A request for 0 bytes takes class 1,
    // as class 0 marks large blocks.
    const size_t sizeClass = size == 0 ? 1 : (size + granule - 1) / granule;
    if (sizeClass <= smallClasses) {
        if (FreeBlock* block = freeLists[sizeClass]) {
            freeLists[sizeClass] = block->next;
            // The header still holds this class from the block's first allocation.
            return block;
        }
    }
    const size_t bytes = sizeClass <= smallClasses ? sizeClass * granule : size;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!header) {
        throw std::bad_alloc();
    }
    header->sizeClass = sizeClass <= smallClasses ? sizeClass : 0;
    return header + 1;
}

void Free(void* pointer) {
    if (!pointer) {
        return;
    }
    Header* header = static_cast<Header*>(pointer) - 1;
    if (header->sizeClass == 0) {
        std::free(header);
        return;
    }
    auto* block = static_cast<FreeBlock*>(pointer);
    block->next = freeLists[header->sizeClass];
    freeLists[header->sizeClass] = block;
}

}  // namespace

void BulletAllocator::Install() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(Allocate, Free);
        return true;
    }();
    (void)installed;
}

}  // namespace Engine
