/*
 * Shakes a value along a zigzag of random offsets around its starting value. Startup draws the
 * whole path once, so Apply depends on progress alone and merely interpolates between neighbouring
 * points.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/tween/TweenMath.h"

namespace Engine {

namespace {
// Draws from a cube and keeps points inside the unit sphere, as the cube's corners would favour
// diagonals. Tiny vectors are rejected because dividing by their length is imprecise.
glm::vec3 RandomDirection() {
    for (;;) {
        glm::vec3 candidate(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                            Random::Range(-1.0f, 1.0f));
        float length = glm::length(candidate);
        if (length > 0.01f && length <= 1.0f) {
            return candidate / length;
        }
    }
}

// `back` turned by up to `maxDegrees` about a random axis across it.
glm::vec3 Deviate(const glm::vec3& back, float maxDegrees) {
    glm::vec3 axis = glm::cross(back, RandomDirection());
    // A random direction nearly parallel to back gives no usable axis, and normalizing it would
    // divide by almost zero.
    if (glm::length(axis) < 1e-4f) {
        return back;
    }
    float angle = glm::radians(Random::Range(-maxDegrees, maxDegrees));
    return glm::angleAxis(angle, glm::normalize(axis)) * back;
}
}  // namespace

template <class V>
ShakeTween<V>::ShakeTween(Getter getter, Setter setter, float strength, int vibrato, float randomness,
                          bool fadeOut)
    : get(std::move(getter)),
      set(std::move(setter)),
      strength(strength),
      vibrato(vibrato),
      randomness(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut(fadeOut) {}

template <class V>
void ShakeTween<V>::Startup() {
    origin = get();
    // At vibrato 10 and 0.5 seconds there are 5 swings and 7 points, counting both zeros. With
    // strength 1 and fadeOut, the swing sizes are 1, 0.8, 0.6, 0.4 and 0.2.
    const int swings = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
    points.assign(1, glm::vec3(0.0f));
    glm::vec3 direction = RandomDirection();
    for (int i = 0; i < swings; ++i) {
        const float size = fadeOut ? strength * (1.0f - static_cast<float>(i) / swings) : strength;
        points.push_back(direction * size);
        // Each swing heads for the opposite side, give or take the random turn.
        direction = Deviate(-direction, randomness);
    }
    points.push_back(glm::vec3(0.0f));
}

template <class V>
void ShakeTween<V>::Apply(float t) {
    // Writes the stored origin itself, so no interpolation error stays behind.
    if (t >= 1) {
        set(origin);
        return;
    }
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // Progress just below 1 can round up to the last point; the cap keeps index + 1 in range.
    const size_t index = std::min(static_cast<size_t>(position), points.size() - 2);
    const float within = position - static_cast<float>(index);
    set(TweenMath::Offset(origin, TweenMath::Lerp(points[index], points[index + 1], within)));
}

// The member definitions live in this source file, so each V in use needs an instantiation here.
template class ShakeTween<glm::vec3>;
template class ShakeTween<glm::quat>;

}  // namespace Engine
