#pragma once

namespace Engine {

// Easing curves of tweens; OutQuad is the default.
enum class Ease { Linear, InQuad, OutQuad, OutQuart, OutBounce };

struct Easing {
    // Maps progress in [0, 1] to eased progress; exactly 0 at 0 and 1 at 1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
