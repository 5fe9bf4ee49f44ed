/*
 * Creates tweens and wraps them in handles that share their state. Each factory pairs a getter and
 * a setter with a tween class and passes the result through Start, which sets the duration and
 * target and registers it with TweenSystem. Setters on the handle then write into that same shared
 * state, so chained calls still reach a tween that is already registered. Sequence calls go
 * through AsSequence, which checks the kind of tween before the cast.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/IntervalTween.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

namespace {
// Adapts a fixed end to PropertyTween, which asks for the end as a function of the start value.
// The end is captured by value, so it outlives the call that made it.
template <class V>
std::function<V(const V&)> FixedEnd(V to) {
    return [to](const V&) { return to; };
}

// Callers name V explicitly: it cannot be deduced from a lambda, but once it is given the lambdas
// convert to std::function.
template <class V>
std::shared_ptr<TweenCore> MakeProperty(std::function<V()> getter, std::function<void(const V&)> setter,
                                        std::function<V(const V&)> end) {
    return std::make_shared<PropertyTween<V>>(std::move(getter), std::move(setter), std::move(end));
}

template <class V>
std::shared_ptr<TweenCore> MakeShake(std::function<V()> getter, std::function<void(const V&)> setter,
                                     float strength, int vibrato, float randomness, bool fadeOut) {
    return std::make_shared<ShakeTween<V>>(std::move(getter), std::move(setter), strength, vibrato,
                                           randomness, fadeOut);
}
}  // namespace

// A negative duration becomes 0. A null target leaves the tween without one, for factories that
// know no scene object. Registration comes before the return because the return moves the pointer
// into the handle.
Tween Tween::Start(std::shared_ptr<TweenCore> state, float duration, const Object* target) {
    state->duration = std::max(0.0f, duration);
    if (target) {
        state->SetTarget(*target);
    }
    TweenSystem::Add(state);
    return Tween(std::move(state));
}

// The lambdas keep a plain pointer to the transform, so the transform must outlive the tween's
// last step. Passing the same pointer as the target is what ties the two lifetimes together; the
// other transform factories rely on this too.
Tween Tween::Move(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return Start(
        MakeProperty<glm::vec3>([t] { return t->position(); },
                                [t](const glm::vec3& value) { t->SetPosition(value); }, FixedEnd(to)),
        duration, t);
}

// Reads and writes the position relative to the parent, so the object still follows a parent that
// moves meanwhile.
Tween Tween::LocalMove(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return Start(
        MakeProperty<glm::vec3>([t] { return t->localPosition(); },
                                [t](const glm::vec3& value) { t->SetLocalPosition(value); }, FixedEnd(to)),
        duration, t);
}

// The hops raise world y, because JumpTween adds its arc to the point that SetPosition receives.
Tween Tween::Jump(Transform& transform, glm::vec3 to, float power, int jumps, float duration) {
    Transform* t = &transform;
    return Start(
        std::make_shared<JumpTween>([t] { return t->position(); },
                                    [t](const glm::vec3& value) { t->SetPosition(value); }, to, power, jumps),
        duration, t);
}

// The angles become a quaternion up front, and that holds an orientation rather than a number of
// turns: 370 degrees ends like 10, and 360 like 0. Use LocalRotateBy for full turns.
Tween Tween::Rotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    Transform* t = &transform;
    return Start(MakeProperty<glm::quat>([t] { return t->rotation(); },
                                         [t](const glm::quat& value) { t->SetRotation(value); },
                                         FixedEnd(Transform::FromEuler(eulerDegrees))),
                 duration, t);
}

Tween Tween::LocalRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    Transform* t = &transform;
    return Start(MakeProperty<glm::quat>([t] { return t->localRotation(); },
                                         [t](const glm::quat& value) { t->SetLocalRotation(value); },
                                         FixedEnd(Transform::FromEuler(eulerDegrees))),
                 duration, t);
}

// Interpolates the three angles as plain numbers instead of quaternions, which is what preserves
// whole turns. A start of 30 degrees plus 720 gives an end of 750, and the tween passes through
// the angles between. The sum is formed at startup, from the angles found then.
Tween Tween::LocalRotateBy(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    Transform* t = &transform;
    return Start(
        MakeProperty<glm::vec3>([t] { return t->localEulerAngles(); },
                                [t](const glm::vec3& value) { t->SetLocalEulerAngles(value); },
                                [eulerDegrees](const glm::vec3& start) { return start + eulerDegrees; }),
        duration, t);
}

Tween Tween::Scale(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return Start(
        MakeProperty<glm::vec3>([t] { return t->localScale(); },
                                [t](const glm::vec3& value) { t->SetLocalScale(value); }, FixedEnd(to)),
        duration, t);
}

// Uniform scale: 2 becomes (2, 2, 2).
Tween Tween::Scale(Transform& transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

// The origin is the local position found at startup, and each step writes origin plus offset.
// Another tween moving the same local position during the shake would therefore be overwritten.
Tween Tween::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Start(MakeShake<glm::vec3>([t] { return t->localPosition(); },
                                      [t](const glm::vec3& value) { t->SetLocalPosition(value); }, strength,
                                      vibrato, randomness, fadeOut),
                 duration, t);
}

// The quaternion variant keeps its origin as a rotation, while its path points remain
// three-component offsets.
Tween Tween::ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Start(MakeShake<glm::quat>([t] { return t->localRotation(); },
                                      [t](const glm::quat& value) { t->SetLocalRotation(value); }, strength,
                                      vibrato, randomness, fadeOut),
                 duration, t);
}

Tween Tween::ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    Transform* t = &transform;
    return Start(MakeShake<glm::vec3>([t] { return t->localScale(); },
                                      [t](const glm::vec3& value) { t->SetLocalScale(value); }, strength,
                                      vibrato, randomness, fadeOut),
                 duration, t);
}

// There is no target here, so whatever the getter and setter capture must live until the tween
// ends, unless SetTarget or SetLink ties it to an object.
template <class V>
Tween Tween::To(std::function<V()> getter, std::function<void(const V&)> setter, V to, float duration) {
    return Start(MakeProperty<V>(std::move(getter), std::move(setter), FixedEnd(to)), duration, nullptr);
}

// The template is defined in this source file, so a value type without an instantiation below
// fails at link time.
template Tween Tween::To<float>(std::function<float()>, std::function<void(const float&)>, float, float);
template Tween Tween::To<glm::vec2>(std::function<glm::vec2()>, std::function<void(const glm::vec2&)>,
                                    glm::vec2, float);
template Tween Tween::To<glm::vec3>(std::function<glm::vec3()>, std::function<void(const glm::vec3&)>,
                                    glm::vec3, float);
template Tween Tween::To<glm::vec4>(std::function<glm::vec4()>, std::function<void(const glm::vec4&)>,
                                    glm::vec4, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(const Color&)>, Color, float);

// Red, green and blue are taken from the colour found at startup, and the setter receives a whole
// colour each step. A change made to them elsewhere during the fade is therefore written over.
Tween Tween::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
                  float duration) {
    return Start(
        MakeProperty<Color>(std::move(getter), std::move(setter),
                            [alpha](const Color& start) { return Color(start.r, start.g, start.b, alpha); }),
        duration, nullptr);
}

// The callback takes the tween's completion slot, so calling OnComplete on the returned handle
// replaces it.
Tween Tween::DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    auto state = std::make_shared<IntervalTween>();
    state->realTime = realTime;
    state->onComplete = std::move(callback);
    return Start(std::move(state), seconds, nullptr);
}

// The duration of 0 is only a placeholder: a sequence measures itself by the length its entries
// build up.
Tween Tween::Sequence() {
    return Start(std::make_shared<SequenceTween>(), 0, nullptr);
}

// The returned handle is a copy that points to the same state, so either one may be used
// afterwards.
Tween Tween::SetEase(Ease ease) {
    if (core) {
        core->ease = ease;
    }
    return *this;
}

// A negative delay counts as none.
Tween Tween::SetDelay(float seconds) {
    if (core) {
        core->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween Tween::SetUpdate(bool realTime) {
    if (core) {
        core->realTime = realTime;
    }
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
    if (!core) {
        return *this;
    }
    // SequenceTween plays its timeline once and has no step that rewinds fired callbacks, so a
    // loop count is refused.
    if (core->IsSequence()) {
        Log::Warning("Tween sequences do not loop; SetLoops ignored");
        return *this;
    }
    // Any negative count is stored as -1 and 0 becomes 1: -5 gives -1, 0 gives 1, and 3 stays 3.
    core->loops = loops < 0 ? -1 : std::max(1, loops);
    core->loopType = type;
    return *this;
}

Tween Tween::SetTarget(const Object& target) {
    if (core) {
        core->SetTarget(target);
    }
    return *this;
}

Tween Tween::SetLink(const Object& object) {
    if (core) {
        core->SetLink(object);
    }
    return *this;
}

// There is one slot, so a second call replaces the first callback instead of adding to it.
Tween Tween::OnComplete(std::function<void()> callback) {
    if (core) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    if (core) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

// The cast is unchecked and trusts IsSequence, so no class other than SequenceTween or its
// subclasses may return true from it. The pointer is borrowed from the handle and must not be kept
// beyond it.
SequenceTween* Tween::AsSequence() const {
    if (!core) {
        return nullptr;
    }
    if (!core->IsSequence()) {
        Log::Warning("Append, Join and Insert need a tween made by Tween::Sequence()");
        return nullptr;
    }
    return static_cast<SequenceTween*>(core.get());
}

// An empty child handle passes a null pointer, which SequenceTween::Insert ignores. The child
// handle keeps sharing the state after it has been nested.
Tween Tween::Append(const Tween& tween) {
    if (auto* sequence = AsSequence()) {
        sequence->Append(tween.core);
    }
    return *this;
}

Tween Tween::Join(const Tween& tween) {
    if (auto* sequence = AsSequence()) {
        sequence->Join(tween.core);
    }
    return *this;
}

// A negative time is moved to 0, the start of the timeline.
Tween Tween::Insert(float at, const Tween& tween) {
    if (auto* sequence = AsSequence()) {
        sequence->Insert(std::max(0.0f, at), tween.core);
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) {
    if (auto* sequence = AsSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) {
    if (auto* sequence = AsSequence()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core) {
        return;
    }
    // On a sequence, Complete moves the playhead to the end, so callbacks that have not yet fired
    // run before it finishes; Kill does not go through GoTo.
    complete ? core->Complete() : core->Kill();
}

int Tween::KillTarget(const Object& target, bool complete) {
    return TweenSystem::KillTarget(target, complete);
}

int Tween::KillAll(bool complete) {
    return TweenSystem::KillAll(complete);
}

size_t Tween::ActiveCount() {
    return TweenSystem::ActiveCount();
}

}  // namespace Engine
