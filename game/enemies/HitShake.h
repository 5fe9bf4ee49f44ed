#pragma once

#include <glm/glm.hpp>

namespace Project {

// The short wobble of a hit, stepped by its enemy in the fixed step: a value, not a tween, so the
// hits of a thousand enemies allocate nothing. A new hit starts it again rather than stacking.
class HitShake {
public:
    static constexpr float duration = 0.2f;
    static constexpr float strength = 0.2f;
    static constexpr float vibrato = 10.0f;  // direction changes a second

    void Start() { elapsed = 0.0f; }
    bool active() const { return elapsed < duration; }
    // The body's offset `seconds` later: from point to point, fading out, and zero once over.
    glm::vec3 Step(float seconds);

private:
    float elapsed = duration;
};

}  // namespace Project
