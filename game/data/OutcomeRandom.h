#pragma once

#include <functional>

namespace Project {

// Draws that decide a battle's outcome (criticals, picks, aim jitter, skill chances) come from the
// current battle's seeded generator, so a seed and the same commands play the same battle whatever
// drawing, sound or frame rate draw on the side. Without a battle they fall back to the global one.
class OutcomeRandom {
public:
    // The live battle installs its generator here; empty falls back to the global one.
    static void SetSource(std::function<float()> source);
    // [0, 1], both ends included.
    static float Value();
    // Both ends included.
    static float Range(float min, float max);
    // [min, max); min when the range is empty.
    static int Range(int min, int max);
};

}  // namespace Project
