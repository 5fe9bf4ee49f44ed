/*
 * Moves a point along a straight line and lifts its y by one parabola per hop.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenMath.h"

namespace Engine {

JumpTween::JumpTween(Getter getter, Setter setter, glm::vec3 end, float power, int jumps)
    : get(std::move(getter)), set(std::move(setter)), to(end), power(power), jumps(std::max(1, jumps)) {}

void JumpTween::Apply(float t) {
    glm::vec3 point = TweenMath::Lerp(from, to, t);
    if (t > 0 && t < 1) {
        const float hops = t * static_cast<float>(jumps);
        // With 2 jumps, t = 0.25 gives within = 0.5, and 4 * 0.5 * 0.5 = 1 lifts by the full
        // power.
        const float within = hops - std::floor(hops);
        point.y += power * 4.0f * within * (1.0f - within);
    }
    set(point);
}

}  // namespace Engine
