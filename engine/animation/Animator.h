#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Plays the states of an AnimatorController on its object's children. The animation system
// evaluates every enabled animator once a frame, after Update, on the game clock (so pausing game
// time or the animator's speed freezes it); headless runs pose exactly as drawn ones.
//
// Each evaluation takes at most one transition (triggers stay set until a transition uses them or
// ResetTrigger clears them), advances the state by the frame time times `speed` and the state's
// speed, leaves a finished one-shot for its next state, and writes the pose. A state entered by a
// transition or by Play shows at its entry time first and advances from the next evaluation.
// Properties the current clip does not animate keep the pose the children had when first bound.
class Animator : public Component {
public:
    ~Animator() override;

    float speed = 1;

    void SetController(std::shared_ptr<const AnimatorController> value);
    const std::shared_ptr<const AnimatorController>& controller() const { return controllerAsset; }

    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Enters the state at `normalizedTime` (0 its start, 1 the end of one pass); an unknown
    // state is logged and the current one kept.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Name of the current state; empty before the first evaluation.
    std::string_view currentState() const;
    bool IsInState(std::string_view stateName) const { return currentState() == stateName; }
    // Seconds into the current state, and the same in passes of its clip (beyond 1 once looped).
    float playbackTime() const { return stateTime; }
    void SetPlaybackTime(float seconds);
    float normalizedTime() const;

    void Evaluate(float deltaSeconds);
    // Poses the children as `clip` has them at `time` (the baker samples clips this way).
    void Sample(const AnimationClip& clip, float time);

    void OnEnable() override;
    void OnDisable() override;
    // The active and enabled animators, as the animation system walks them.
    static const std::vector<Animator*>& enabledAnimators();

private:
    struct Binding {
        Ref<Transform> target;
        AnimationClip::Property property;
        glm::vec3 restVector{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct ClipBinding {
        const AnimationClip* clip;
        std::vector<int> curves;  // binding of each curve
    };

    const ClipBinding& BindingsOf(const AnimationClip& clip);
    int BindingFor(const std::string& path, AnimationClip::Property property, const AnimationClip& clip);
    void Enter(int state, float time);
    void Pose(const AnimationClip& clip, float time);
    void RestoreOthers(const AnimationClip& clip);
    float StateSpeed() const;
    int Parameter(std::string_view name, AnimatorController::ParameterType type, const char* operation) const;

    std::shared_ptr<const AnimatorController> controllerAsset;
    std::vector<float> floats;
    std::vector<char> flags;  // bools and triggers
    std::vector<Binding> bindings;
    std::vector<ClipBinding> clipBindings;
    const AnimationClip* posedClip = nullptr;
    int current = -1;
    float stateTime = 0;
    bool fresh = false;  // entered since the last advance
    int listSlot = -1;
};

}  // namespace Engine
