#include "engine/sequence/FrameStore.h"

#include <array>
#include <new>
#include <utility>

namespace Engine {

namespace {
constexpr std::size_t step = 64;
constexpr std::size_t classes = 64;  // up to 4 KiB; larger frames go straight to the heap
// Enough for a crowd's worth of clips ending at once, without holding on to a burst forever.
constexpr std::size_t keptPerClass = 4096;

struct FreeBlock {
    FreeBlock* next;
};

// Set once this thread's lists are gone: frames freed later (static owners at exit) go to the heap.
thread_local bool storeGone = false;

struct Lists {
    std::array<FreeBlock*, classes> heads{};
    std::array<std::size_t, classes> counts{};
    ~Lists() {
        storeGone = true;
        for (FreeBlock*& head : heads) {
            while (head) {
                ::operator delete(std::exchange(head, head->next));
            }
        }
    }
};

Lists& Store() {
    thread_local Lists lists;
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + step - 1) / step;
}
}  // namespace

void* FrameStore::Allocate(std::size_t size) {
    const std::size_t index = ClassOf(size);
    if (index == 0 || index >= classes || storeGone) {
        return ::operator new(size);
    }
    Lists& lists = Store();
    if (FreeBlock* block = lists.heads[index]) {
        lists.heads[index] = block->next;
        --lists.counts[index];
        return block;
    }
    return ::operator new(index* step);
}

void FrameStore::Release(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    const std::size_t index = ClassOf(size);
    if (index == 0 || index >= classes || storeGone) {
        ::operator delete(block);
        return;
    }
    Lists& lists = Store();
    if (lists.counts[index] >= keptPerClass) {
        ::operator delete(block);
        return;
    }
    lists.heads[index] = new (block) FreeBlock{lists.heads[index]};
    ++lists.counts[index];
}

std::size_t FrameStore::Kept(std::size_t size) {
    const std::size_t index = ClassOf(size);
    return index == 0 || index >= classes || storeGone ? 0 : Store().counts[index];
}

}  // namespace Engine
