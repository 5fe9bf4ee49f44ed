/*
 * Keeps a history of screen functions, one step behind: AddToHistory parks an entry in `pending`,
 * and Back can't see it until Update stacks it.
 */
#include "game/framework/Transitioner.h"

namespace Orvane::Core {

void Transitioner::Update() {
    if (!pending) {
        return;
    }
    // Tier 2 after tier 2 replaces the top, while entries of tier -1 pile up.
    if (!stack.empty() && stack.back().tier != -1 && stack.back().tier == pending->tier) {
        stack.pop_back();
    }
    stack.push_back(std::move(*pending));
    pending.reset();
}

void Transitioner::AddToHistory(ScreenFunc func, int tier, bool persistent) {
    // Stacks the earlier pending entry before it is overwritten.
    Update();
    pending = TransitionEntity{std::move(func), tier, persistent};
}

std::shared_ptr<IModel> Transitioner::Back() {
    if (stack.empty()) {
        return nullptr;
    }
    TransitionEntity top = stack.back();
    if (!top.persistent) {
        stack.pop_back();
    }
    return top.func ? top.func() : nullptr;
}

void Transitioner::Clear() {
    stack.clear();
}

void Transitioner::ResetForTests() {
    pending.reset();
    stack.clear();
}

}  // namespace Orvane::Core
