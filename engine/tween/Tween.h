#pragma once

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

class SequenceTween;
class Transform;

// A handle to a tween or a tween sequence. Tweens start by themselves on the next tween pass
// and read their start values when their delay is over. The handle stays valid after the tween
// has ended (IsActive turns false); an empty handle ignores every call. Configure a tween before
// it starts; the setters return the handle for chaining:
//   Tween::Move(transform, to, 0.5f).SetEase(Ease::OutQuart).SetDelay(0.2f).OnComplete(done);
// A tween of a transform targets that transform and dies with it. Inside a sequence, a tween
// runs on the sequence's clock (its own SetUpdate is not used).
class Tween {
public:
    Tween() = default;

    static Tween Move(Transform& transform, glm::vec3 to, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 to, float duration);
    // Hops `jumps` times, `power` high, on the way to `to` (world position).
    static Tween Jump(Transform& transform, glm::vec3 to, float power, int jumps, float duration);
    // To Euler angles in degrees along the shortest arc.
    static Tween Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
    static Tween LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
    // Adds Euler angles to the local rotation (turns beyond 360 degrees are kept).
    static Tween LocalRotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration);
    static Tween Scale(Transform& transform, glm::vec3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    // Shakes of the local position, rotation (strength in degrees) and scale, ending where they began.
    static Tween ShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    // Any value through a getter and a setter: float, glm::vec2, glm::vec3, glm::vec4 or Color.
    // Give it a target (SetTarget) when it writes into a scene object.
    template <class V>
    static Tween To(std::function<V()> getter, std::function<void(const V&)> setter, V to, float duration);
    // The alpha of a colour, keeping its red, green and blue.
    static Tween Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
                      float duration);
    // Calls `callback` after `seconds` of game time (or real time).
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);
    // An empty timeline, to be filled with Append, Join, Insert, AppendInterval, AppendCallback.
    static Tween Sequence();

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    // True: runs in real time, unaffected by the time scale.
    Tween SetUpdate(bool realTime);
    // `loops` -1 repeats until killed. Not for sequences.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    // The object KillTarget finds this tween by; the tween dies with it.
    Tween SetTarget(const Object& target);
    // Dies with `object` too, without changing its target.
    Tween SetLink(const Object& object);
    Tween OnComplete(std::function<void()> callback);
    Tween OnUpdate(std::function<void()> callback);

    // Sequence building; `tween` then belongs to this sequence.
    Tween Append(const Tween& tween);
    Tween Join(const Tween& tween);
    Tween Insert(float at, const Tween& tween);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(std::function<void()> callback);

    // Stops the tween; with complete it first jumps to its end and fires OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const { return core && core->IsActive(); }
    bool IsComplete() const { return core && core->IsComplete(); }

    // Returns how many top-level tweens (and tweens inside sequences) were killed.
    static int KillTarget(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static size_t ActiveCount();

private:
    explicit Tween(std::shared_ptr<TweenCore> state) : core(std::move(state)) {}
    static Tween Start(std::shared_ptr<TweenCore> state, float duration, const Object* target);
    SequenceTween* AsSequence() const;

    std::shared_ptr<TweenCore> core;
};

}  // namespace Engine
