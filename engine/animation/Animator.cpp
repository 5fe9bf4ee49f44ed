/*
 * Plays the states of a controller on an object and its children. Each Evaluate picks a
 * transition, advances the state's time, moves on from a finished one-shot state and poses the
 * children from the current clip. Setters only store parameter values, which take effect at the
 * next Evaluate. The first pose binds curves to child transforms and records their rest values,
 * which serve as the base for additive clips and as the pose to return to when a new clip leaves a
 * child alone.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// Built on first use, so it exists whenever an animator asks for it. Each entry's index is also
// stored in that animator's listSlot, and the two must change together.
std::vector<Animator*>& Enabled() {
    static std::vector<Animator*> list;
    return list;
}

// A wrong name in code would otherwise flood the log once a frame.
void WarnOnce(const std::string& message) {
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(message).second) {
        Log::Warning(message);
    }
}

const char* TypeName(AnimatorController::ParameterType type) {
    switch (type) {
        case AnimatorController::ParameterType::Float:
            return "Float";
        case AnimatorController::ParameterType::Bool:
            return "Bool";
        case AnimatorController::ParameterType::Trigger:
            break;
    }
    return "Trigger";
}

}  // namespace

// Drops everything tied to the old controller, since parameter, state and binding indices mean
// nothing in another one. With `current` at -1, the next Evaluate enters the default state.
void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controllerAsset = std::move(value);
    bindings.clear();
    clipBindings.clear();
    posedClip = nullptr;
    current = -1;
    stateTime = 0;
    floats.clear();
    flags.clear();
    if (!controllerAsset) {
        return;
    }
    // Every parameter gets a slot in both lists, whatever its type, so one index from
    // FindParameter works for either. Bools and triggers share `flags`.
    for (const auto& parameter : controllerAsset->parameters) {
        floats.push_back(parameter.defaultFloat);
        flags.push_back(parameter.defaultBool ? 1 : 0);
    }
}

bool Animator::HasParameter(std::string_view name) const {
    return controllerAsset && controllerAsset->FindParameter(name) >= 0;
}

// Gives the index only if both name and type match; otherwise it warns and returns -1. Setters
// then do nothing, and getters return 0 or false.
int Animator::Parameter(std::string_view name, AnimatorController::ParameterType type,
                        const char* operation) const {
    if (!controllerAsset) {
        WarnOnce("Animator on " + gameObject().name + " has no controller for " + operation + "(\"" +
                 std::string(name) + "\")");
        return -1;
    }
    const int index = controllerAsset->FindParameter(name);
    if (index < 0 || controllerAsset->parameters[index].type != type) {
        WarnOnce("Animator " + controllerAsset->source + " has no " + TypeName(type) + " parameter \"" +
                 std::string(name) + "\"");
        return -1;
    }
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = Parameter(name, AnimatorController::ParameterType::Float, "SetFloat"); index >= 0) {
        floats[index] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Parameter(name, AnimatorController::ParameterType::Float, "GetFloat");
    return index >= 0 ? floats[index] : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int index = Parameter(name, AnimatorController::ParameterType::Bool, "SetBool"); index >= 0) {
        flags[index] = value ? 1 : 0;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int index = Parameter(name, AnimatorController::ParameterType::Bool, "GetBool");
    return index >= 0 && flags[index];
}

void Animator::SetTrigger(std::string_view name) {
    if (const int index = Parameter(name, AnimatorController::ParameterType::Trigger, "SetTrigger");
        index >= 0) {
        flags[index] = 1;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int index = Parameter(name, AnimatorController::ParameterType::Trigger, "ResetTrigger");
        index >= 0) {
        flags[index] = 0;
    }
}

// Takes effect at once and restarts the state even if it is already playing. A normalizedTime of
// 0.5 in a 2 s clip starts at 1 s.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!controllerAsset) {
        WarnOnce("Animator on " + gameObject().name + " has no controller to play \"" +
                 std::string(stateName) + "\"");
        return;
    }
    const int state = controllerAsset->FindState(stateName);
    if (state < 0) {
        WarnOnce("Animator " + controllerAsset->source + " has no state \"" + std::string(stateName) + "\"");
        return;
    }
    Enter(state, normalizedTime * controllerAsset->states[state].clip->length);
}

std::string_view Animator::currentState() const {
    return current >= 0 ? std::string_view(controllerAsset->states[current].name) : std::string_view();
}

// Marking the time as fresh makes the next Evaluate use exactly this time instead of adding its
// delta first.
void Animator::SetPlaybackTime(float seconds) {
    stateTime = seconds;
    fresh = true;
}

// Isn't wrapped: a looping 1 s clip that has played for 2.5 s gives 2.5, so the whole part counts
// finished rounds.
float Animator::normalizedTime() const {
    if (current < 0) {
        return 0;
    }
    const float length = controllerAsset->states[current].clip->length;
    return length > 0 ? stateTime / length : 0.0f;
}

// Needs a current state. The parameter scales the state's own speed: speed 2 with a parameter
// value of 0.5 plays at 1, and a value of 0 holds the state still.
float Animator::StateSpeed() const {
    const auto& state = controllerAsset->states[current];
    return state.speed * (state.speedParameter >= 0 ? floats[state.speedParameter] : 1.0f);
}

void Animator::Enter(int state, float time) {
    current = state;
    stateTime = time;
    fresh = true;
}

void Animator::Evaluate(float deltaSeconds) {
    if (!controllerAsset) {
        return;
    }
    if (current < 0) {
        Enter(controllerAsset->defaultState, 0);
    }
    // The list order is the priority: the first transition that fits is taken, and at most one per
    // call. A negative `from` fits any state, and a negative `trigger` or `boolean` means there is
    // no such condition.
    for (const auto& transition : controllerAsset->transitions) {
        // A lasting condition must not restart the state it leads to every frame; a trigger may.
        if ((transition.from >= 0 && transition.from != current) ||
            (transition.to == current && transition.trigger < 0)) {
            continue;
        }
        if ((transition.trigger >= 0 && !flags[transition.trigger]) ||
            (transition.boolean >= 0 && bool(flags[transition.boolean]) != transition.boolValue)) {
            continue;
        }
        if (transition.trigger >= 0) {
            // Only the trigger of the transition taken is used up. Others stay set until a
            // transition takes them or ResetTrigger clears them.
            flags[transition.trigger] = 0;
        }
        Enter(transition.to, 0);
        break;
    }
    // A state entered by Play or a transition shows its starting time for one frame before it
    // moves on.
    if (!fresh) {
        stateTime += deltaSeconds * speed * StateSpeed();
    }
    fresh = false;
    const auto& state = controllerAsset->states[current];
    // The time past the end carries over, so chained states don't lose time: a 1 s clip at 1.02 s
    // starts the next state at 0.02 s.
    if (state.oneShot && stateTime >= state.clip->length) {
        const float overrun = stateTime - state.clip->length;
        Enter(state.next >= 0 ? state.next : controllerAsset->defaultState, overrun);
        // Enter has just set this flag, but the overrun already holds this frame's share of time.
        // Left set, it would make the next frame stand still.
        fresh = false;
    }
    const AnimationClip& clip = *controllerAsset->states[current].clip;
    Pose(clip, clip.Wrap(stateTime));
}

// Poses without touching the current state or its time. The time isn't wrapped, so past either end
// the curves hold their end values.
void Animator::Sample(const AnimationClip& clip, float time) {
    Pose(clip, time);
}

// Clips that animate the same property of the same child share one binding. Its rest value is thus
// recorded once, and a later clip doesn't take an already animated pose for the rest pose.
int Animator::BindingFor(const std::string& path, AnimationClip::Property property,
                         const AnimationClip& clip) {
    Transform* target = path.empty() ? &transform() : transform().Find(path);
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].property == property && bindings[i].target == target) {
            return static_cast<int>(i);
        }
    }
    if (!target) {
        WarnOnce("Animation clip " + clip.name + " on " + gameObject().name + " animates \"" + path +
                 "\", which it does not have");
        return -1;
    }
    Binding binding{target, property};
    // Holds the scale for a rotation binding as well, where only restRotation is used.
    binding.restVector =
        property == AnimationClip::Property::Position ? target->localPosition() : target->localScale();
    binding.restRotation = target->localRotation();
    bindings.push_back(binding);
    return static_cast<int>(bindings.size() - 1);
}

// The indices in an entry run parallel to the clip's curves, with -1 for a child that wasn't
// found. The returned reference points into a vector, so a later call that adds an entry may
// invalidate it.
const Animator::ClipBinding& Animator::BindingsOf(const AnimationClip& clip) {
    if (clipBindings.empty() && controllerAsset) {
        // Every clip of the controller at once, so the rest pose is the one before any of them played.
        for (const auto& each : controllerAsset->Clips()) {
            ClipBinding entry{each.get(), {}};
            for (const auto& curve : each->curves) {
                entry.curves.push_back(BindingFor(curve.path, curve.property, *each));
            }
            clipBindings.push_back(std::move(entry));
        }
    }
    for (const auto& entry : clipBindings) {
        if (entry.clip == &clip) {
            return entry;
        }
    }
    // Reached for a clip outside the controller, such as one passed to Sample. Its new bindings
    // take the pose at this moment as rest.
    ClipBinding entry{&clip, {}};
    for (const auto& curve : clip.curves) {
        entry.curves.push_back(BindingFor(curve.path, curve.property, clip));
    }
    clipBindings.push_back(std::move(entry));
    return clipBindings.back();
}

// If one clip raises an arm and the next moves only the legs, the arm goes back to rest here
// instead of staying raised. Bindings the new clip drives are skipped, because Pose writes them
// right afterwards.
void Animator::RestoreOthers(const AnimationClip& clip) {
    const ClipBinding& mine = BindingsOf(clip);
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (std::find(mine.curves.begin(), mine.curves.end(), static_cast<int>(i)) != mine.curves.end()) {
            continue;
        }
        Transform* target = bindings[i].target.Get();
        if (!target) {
            continue;
        }
        switch (bindings[i].property) {
            case AnimationClip::Property::Position:
                target->SetLocalPosition(bindings[i].restVector);
                break;
            case AnimationClip::Property::Rotation:
                target->SetLocalRotation(bindings[i].restRotation);
                break;
            case AnimationClip::Property::Scale:
                target->SetLocalScale(bindings[i].restVector);
                break;
        }
    }
}

void Animator::Pose(const AnimationClip& clip, float time) {
    // Runs only when the clip changes; while one clip keeps playing, the other bindings aren't
    // written again.
    if (posedClip != &clip) {
        RestoreOthers(clip);
        posedClip = &clip;
    }
    // Fetched after RestoreOthers, which may itself have added entries.
    const ClipBinding& mine = BindingsOf(clip);
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const int binding = mine.curves[i];
        Transform* target = binding >= 0 ? bindings[binding].target.Get() : nullptr;
        if (!target) {
            continue;
        }
        const Binding& rest = bindings[binding];
        const glm::vec3 key = clip.curves[i].Sample(time);
        // Unchanged values are not written, so still children keep their cached matrices.
        switch (clip.curves[i].property) {
            case AnimationClip::Property::Position: {
                const glm::vec3 value = clip.additive ? rest.restVector + key : key;
                if (target->localPosition() != value) {
                    target->SetLocalPosition(value);
                }
                break;
            }
            case AnimationClip::Property::Rotation: {
                const glm::quat turn = Transform::FromEuler(key);
                // The rest rotation stands on the left, so the key turns the child about its own
                // rested axes. Normalizing keeps rounding errors out of the stored quaternion.
                const glm::quat rotation = glm::normalize(clip.additive ? rest.restRotation * turn : turn);
                if (target->localRotation() != rotation) {
                    target->SetLocalRotation(rotation);
                }
                break;
            }
            case AnimationClip::Property::Scale: {
                const glm::vec3 value = clip.additive ? rest.restVector * key : key;
                if (target->localScale() != value) {
                    target->SetLocalScale(value);
                }
                break;
            }
        }
    }
}

// Takes the pointer out of the shared list, which would otherwise keep it after the object is
// gone. Does nothing if already disabled.
Animator::~Animator() {
    OnDisable();
}

void Animator::OnEnable() {
    // A second enable without a disable would list the animator twice and evaluate it twice a
    // frame.
    if (listSlot >= 0) {
        return;
    }
    listSlot = static_cast<int>(Enabled().size());
    Enabled().push_back(this);
}

void Animator::OnDisable() {
    auto& list = Enabled();
    if (listSlot < 0) {
        return;
    }
    // Fills the gap with the last entry, so removal takes constant time but doesn't keep the
    // order. Removing A from [A, B, C] leaves [C, B], with C's slot now 0.
    list[listSlot] = list.back();
    list[listSlot]->listSlot = listSlot;
    list.pop_back();
    // Has to come last: when this animator is itself the last entry, the step above writes its
    // slot again.
    listSlot = -1;
}

const std::vector<Animator*>& Animator::enabledAnimators() {
    return Enabled();
}

}  // namespace Engine
