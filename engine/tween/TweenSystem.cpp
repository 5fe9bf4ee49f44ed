/*
 * Keeps one shared list of tweens, moves each active top-level one on by the frame's time, and
 * drops those that have ended. Update and KillWhere both walk the list and may run callbacks that
 * add or kill tweens, so they raise a shared counter while walking. Erasing waits in Compact until
 * no walk is open. Nested tweens are skipped, as their sequence drives them.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/Time.h"

namespace Engine {

std::vector<std::shared_ptr<TweenCore>>& TweenSystem::Tweens() {
    static std::vector<std::shared_ptr<TweenCore>> tweens;
    return tweens;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    Tweens().push_back(std::move(tween));
}

void TweenSystem::Compact() {
    // A callback inside Update may start a KillWhere, which ends while Update is still indexing
    // the list; the counter holds back erasing until the outer walk is done too.
    if (walking == 0) {
        std::erase_if(Tweens(), [](const auto& tween) { return tween->nested || !tween->IsActive(); });
    }
}

void TweenSystem::Update() {
    auto& tweens = Tweens();
    ++walking;
    // Indexed: callbacks may add tweens (they start in this pass) or kill any of them; nothing
    // leaves the list until the pass is over, so the cores stay alive while they run.
    for (size_t i = 0; i < tweens.size(); ++i) {
        // The plain pointer stays valid when a callback adds a tween and the vector reallocates; a
        // reference to the list element would not.
        TweenCore* tween = tweens[i].get();
        if (tween->nested || !tween->IsActive()) {
            continue;
        }
        // In its first frame a tween goes to its unchanged playhead, so one without delay shows
        // its start value at once.
        if (tween->createdFrame != FrameClock::Frame()) {
            tween->playhead += FrameClock::Delta(tween->realTime);
        }
        tween->GoTo(tween->playhead);
    }
    --walking;
    Compact();
}

int TweenSystem::KillWhere(const Object* target, bool complete) {
    auto& tweens = Tweens();
    int count = 0;
    // Tweens started by completion callbacks survive.
    const size_t existing = tweens.size();
    ++walking;
    for (size_t i = 0; i < existing; ++i) {
        TweenCore* tween = tweens[i].get();
        if (tween->nested || !tween->IsActive()) {
            continue;
        }
        if (!target || tween->Target() == target) {
            complete ? tween->Complete() : tween->Kill();
            // A sequence matched here counts as one, however many tweens it holds.
            ++count;
        } else {
            // The sequence itself has another target but may hold tweens of this one; for a plain
            // tween the base version returns 0.
            count += tween->KillNested(target, complete);
        }
    }
    --walking;
    Compact();
    return count;
}

int TweenSystem::KillTarget(const Object& target, bool complete) {
    return KillWhere(&target, complete);
}

int TweenSystem::KillAll(bool complete) {
    return KillWhere(nullptr, complete);
}

size_t TweenSystem::ActiveCount() {
    const auto& tweens = Tweens();
    return static_cast<size_t>(std::count_if(
        tweens.begin(), tweens.end(), [](const auto& tween) { return !tween->nested && tween->IsActive(); }));
}

void TweenSystem::Reset() {
    // Kill only sets a flag and runs no callback, so the list can't change during this loop.
    // Called within a walk, the erasing is left to that walk.
    for (const auto& tween : Tweens()) {
        tween->Kill();
    }
    Compact();
}

}  // namespace Engine
