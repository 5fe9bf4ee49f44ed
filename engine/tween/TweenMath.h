#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Interpolation of the value types tweens animate. Every Lerp returns exactly `to` at t = 1.
struct TweenMath {
    template <class V>
    static V Lerp(const V& from, const V& to, float t) {
        return from * (1 - t) + to * t;
    }
    static Color Lerp(const Color& from, const Color& to, float t) {
        return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
    }
    // The shortest arc.
    static glm::quat Lerp(const glm::quat& from, const glm::quat& to, float t) {
        if (t == 1) {
            return to;
        }
        return glm::slerp(from, to, t);
    }

    // The end of the next incremental loop: as far again from `to` as `to` is from `from`.
    template <class V>
    static V Extend(const V& from, const V& to) {
        return to + (to - from);
    }
    static Color Extend(const Color& from, const Color& to) {
        return {Extend(from.r, to.r), Extend(from.g, to.g), Extend(from.b, to.b), Extend(from.a, to.a)};
    }
    static glm::quat Extend(const glm::quat& from, const glm::quat& to) {
        return to * glm::inverse(from) * to;
    }

    // A shake offset: added to a position or scale, Euler degrees on top of a rotation.
    static glm::vec3 Offset(const glm::vec3& origin, const glm::vec3& offset) { return origin + offset; }
    static glm::quat Offset(const glm::quat& origin, const glm::vec3& offset) {
        return origin * Transform::FromEuler(offset);
    }
};

}  // namespace Engine
