#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine {

// Runs every live tween once per frame (after timed sequences, before LateUpdate). A tween
// created during a frame starts in that frame's tween pass but counts time from the next frame.
class TweenSystem {
public:
    static void Add(std::shared_ptr<TweenCore> tween);
    static void Update();
    static int KillTarget(const Object& target, bool complete);
    static int KillAll(bool complete);
    // Tweens still running at top level (nested ones count with their sequence).
    static size_t ActiveCount();
    // Drops every tween without completing it (tests, application shutdown).
    static void Reset();

private:
    static std::vector<std::shared_ptr<TweenCore>>& Tweens();
    static void Compact();
    // Kills the top-level tweens of `target` (all of them when null) and its tweens nested in sequences.
    static int KillWhere(const Object* target, bool complete);
    // Open walks over the list; nothing is erased from it while one runs.
    static inline int walking = 0;
};

}  // namespace Engine
