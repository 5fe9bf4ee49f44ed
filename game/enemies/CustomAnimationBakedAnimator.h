#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/VertexAnimationBake.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/sequence/SequenceHandle.h"
#include "game/enemies/BakedAnimation.h"
#include "game/enemies/FloatParameter.h"

namespace Project {

// Plays baked clips on its object's mesh through the "VertexAnimation" shader: picks the state,
// writes "_PosTex", "_NormTex", "_Length" (seconds per pass at the state's speed, 0 when still)
// and "_DT" (game seconds since the scene loaded when the clip started) into its own copy of the
// renderer's material, plays one-shots and returns to their TransitionBackKey state. Every
// enemy using one bake shares its mesh and textures, so a crowd draws in one call per clip.
// A clip that does not loop holds its last frame once played ("_Hold"); while the animator is
// disabled (a paused enemy) the shader's clock stands still at the pose it showed.
//
// Template: {"type": "CustomAnimationBakedAnimator", "bake": "Animations/Baked/Walker",
//   "_defaultAnimation": "Walk", "_floatParameters": [{"ParameterName": "WalkingSpeed", "Value": 1}],
//   "_bakedAnimationInfos": [{"TriggerKey": "Walk", "AnimationName": "Walk",
//     "SpeedMultiplierParameter": true, "SpeedMultiplierParameterName": "WalkingSpeed"},
//     {"TriggerKey": "Attack", "AnimationName": "Attack", "TransitionBackKey": "Walk"}]}
class CustomAnimationBakedAnimator : public Engine::Component {
public:
    std::vector<BakedAnimation> _bakedAnimationInfos;
    std::string _defaultAnimation;
    std::vector<FloatParameter> _floatParameters;
    bool isChanging = false;

    // Takes the mesh, bounds and clip textures of `bake`: each state's clip is the one named by
    // its AnimationName. Throws Error naming a state whose clip the bake lacks.
    void SetBake(std::shared_ptr<const Engine::VertexAnimationBake> value);
    const std::shared_ptr<const Engine::VertexAnimationBake>& bake() const { return bakeAsset; }

    void PlayDefault();
    void ChangeAnimation(const std::string& triggerKey);
    void ResetCR();
    void SetFloat(const std::string& name, float value);
    float GetFloat(std::string_view name) const;

    const BakedAnimation* current() const;
    // The material the shader reads: the renderer's, made this object's own copy at Awake.
    Engine::Material* material() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Bind(CustomAnimationBakedAnimator& animator, Engine::FieldReader& fields);

private:
    int Find(std::string_view triggerKey) const;
    float EffectiveSpeed(const BakedAnimation& state) const;
    float LengthOf(const BakedAnimation& state) const;
    void StartState(int index);
    Engine::Sequence Change(int index);
    void SetUpRenderer();
    // The phase the shader shows now, 0 to 1 through the clip.
    float ShownPhase(const Engine::Material& own) const;

    std::shared_ptr<const Engine::VertexAnimationBake> bakeAsset;
    Engine::Ref<Engine::MeshRenderer> renderer;
    Engine::SequenceHandle changeSequence;
    int _currentBakedAnimation = -1;
    bool stopped = false;     // the clock stands still: "_DT" holds the phase, "_Length" is -1
    float stoppedLength = 0;  // the "_Length" to go on with
};

}  // namespace Project
