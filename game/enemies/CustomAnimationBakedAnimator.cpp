/*
 * Plays baked vertex animations by writing textures, row ranges and timing into a material. Bind
 * reads the states and SetBake ties them to clips; Awake prepares the renderer and Start enters
 * the default state. ChangeAnimation then runs Change as a sequence, which enters a state through
 * StartState and may move on to another after one pass. While playing, _DT is the start time and
 * _Length the seconds per pass; while stopped, _Length is -1 and _DT holds the frozen phase. Code
 * that touches either property must respect both meanings.
 */
#include "game/enemies/CustomAnimationBakedAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationJson.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/SequenceSystem.h"
#include "engine/sequence/Wait.h"

namespace Project {

namespace {

using Json = nlohmann::ordered_json;

// Returns a reference, so the caller supplies the empty list and must keep it alive as long as the
// result is used.
const Json& ListField(Engine::FieldReader& fields, const char* name, const Json& empty) {
    const Json* list = fields.Raw(name);
    if (!list) {
        return empty;
    }
    if (!list->is_array()) {
        throw Engine::Error(std::string("CustomAnimationBakedAnimator.") + name + " must be a list, not " +
                            list->dump());
    }
    return *list;
}

float Now() {
    return static_cast<float>(Engine::Time::timeSinceLevelLoad);
}

}  // namespace

void CustomAnimationBakedAnimator::Bind(CustomAnimationBakedAnimator& animator, Engine::FieldReader& fields) {
    const Json empty = Json::array();
    fields.Read("_defaultAnimation", animator._defaultAnimation);
    const Json& parameters = ListField(fields, "_floatParameters", empty);
    for (size_t i = 0; i < parameters.size(); ++i) {
        Engine::AnimationJson item(
            parameters[i], "CustomAnimationBakedAnimator._floatParameters[" + std::to_string(i) + "]");
        animator._floatParameters.push_back({item.String("ParameterName"), item.Number("Value", 0)});
        // Comes after the reads of this item, so that the keys it knows have been asked for by
        // then.
        item.RejectUnknown();
    }
    const Json& states = ListField(fields, "_bakedAnimationInfos", empty);
    for (size_t i = 0; i < states.size(); ++i) {
        Engine::AnimationJson item(
            states[i], "CustomAnimationBakedAnimator._bakedAnimationInfos[" + std::to_string(i) + "]");
        BakedAnimation state;
        state.TriggerKey = item.String("TriggerKey");
        // A state without a clip name plays the clip named like its trigger.
        state.AnimationInfo.AnimationName = item.String("AnimationName", state.TriggerKey);
        state.Speed = item.Number("Speed", 1);
        state.SpeedMultiplierParameter = item.Bool("SpeedMultiplierParameter", false);
        state.SpeedMultiplierParameterName = item.String("SpeedMultiplierParameterName");
        state.IsForceChange = item.Bool("IsForceChange", false);
        state.TransitionBackKey = item.String("TransitionBackKey");
        item.RejectUnknown();
        animator._bakedAnimationInfos.push_back(std::move(state));
    }
    std::string bakePath;
    fields.Read("bake", bakePath);
    // Without a bake path the states stay without clips until SetBake is called.
    if (bakePath.empty()) {
        return;
    }
    std::shared_ptr<const Engine::VertexAnimationBake> bake;
    try {
        bake = Engine::VertexAnimationBake::Load(bakePath);
    } catch (const Engine::Error& e) {
        throw Engine::Error(std::string("CustomAnimationBakedAnimator.bake: ") + e.what());
    }
    // The states must be in place by now, because SetBake looks up a clip for each of them.
    animator.SetBake(std::move(bake));
}

void CustomAnimationBakedAnimator::SetBake(std::shared_ptr<const Engine::VertexAnimationBake> value) {
    for (BakedAnimation& state : _bakedAnimationInfos) {
        const auto* clip = value ? value->Find(state.AnimationInfo.AnimationName) : nullptr;
        // A state whose clip is missing is an error at setup, not when it is first played. The
        // throw comes before bakeAsset is replaced.
        if (value && !clip) {
            throw Engine::Error("CustomAnimationBakedAnimator: state \"" + state.TriggerKey +
                                "\" plays clip \"" + state.AnimationInfo.AnimationName + "\", which " +
                                value->source + " does not have");
        }
        if (clip) {
            state.AnimationInfo.PositionTexture = clip->positions;
            state.AnimationInfo.NormalTexture = clip->normals;
            state.AnimationInfo.AnimationLength = clip->length;
        }
    }
    bakeAsset = std::move(value);
    // Before Awake the renderer is left alone; Awake calls SetUpRenderer itself and finds
    // bakeAsset already set.
    if (IsAwake()) {
        SetUpRenderer();
    }
}

void CustomAnimationBakedAnimator::SetUpRenderer() {
    // The material is cloned when the renderer is first found, so a later call, such as one for a
    // new bake, does not clone it again.
    if (!renderer) {
        Engine::MeshRenderer* found = GetComponent<Engine::MeshRenderer>();
        renderer = found ? found : &gameObject().AddComponent<Engine::MeshRenderer>();
        // Each animator times its own clip; the textures stay shared. Later copies (a tint for one
        // enemy) carry the properties along, and the animator writes to whichever the renderer has.
        if (renderer->material) {
            renderer->material = renderer->material->Clone();
        }
    }
    if (!renderer->material) {
        renderer->material = std::make_shared<Engine::Material>();
    }
    Engine::Material& own = *renderer->material;
    own.shader = "VertexAnimation";
    if (!bakeAsset) {
        return;
    }
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (!filter) {
        filter = &gameObject().AddComponent<Engine::MeshFilter>();
    }
    filter->mesh = bakeAsset->mesh;
    // The box goes along with the mesh as two vectors, with w set to 0.
    own.SetVector("_BoundsMin", glm::vec4(bakeAsset->boundsMin, 0.0f));
    own.SetVector("_BoundsSize", glm::vec4(bakeAsset->boundsSize, 0.0f));
}

// Looks the material up afresh on each call, as the renderer may have been given another copy
// since; do not cache the result.
Engine::Material* CustomAnimationBakedAnimator::material() const {
    return renderer && renderer->material ? renderer->material.get() : nullptr;
}

void CustomAnimationBakedAnimator::Awake() {
    SetUpRenderer();
    // One-shots (a death, an attack) run as sequences; the first one then costs nothing more.
    Engine::SequenceSystem::Prepare(*this);
}

void CustomAnimationBakedAnimator::Start() {
    PlayDefault();
}

int CustomAnimationBakedAnimator::Find(std::string_view triggerKey) const {
    // With duplicate trigger keys the first state wins.
    for (size_t i = 0; i < _bakedAnimationInfos.size(); ++i) {
        if (_bakedAnimationInfos[i].TriggerKey == triggerKey) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const BakedAnimation* CustomAnimationBakedAnimator::current() const {
    // The index is negative until a state has been started.
    return _currentBakedAnimation >= 0 ? &_bakedAnimationInfos[_currentBakedAnimation] : nullptr;
}

float CustomAnimationBakedAnimator::GetFloat(std::string_view name) const {
    for (const FloatParameter& parameter : _floatParameters) {
        if (parameter.ParameterName == name) {
            return parameter.Value;
        }
    }
    // An unknown parameter reads as 0, which makes the speed of a state that multiplies by it 0 as
    // well.
    return 0;
}

float CustomAnimationBakedAnimator::EffectiveSpeed(const BakedAnimation& state) const {
    return state.Speed *
           (state.SpeedMultiplierParameter ? GetFloat(state.SpeedMultiplierParameterName) : 1.0f);
}

float CustomAnimationBakedAnimator::LengthOf(const BakedAnimation& state) const {
    const float speed = EffectiveSpeed(state);
    return speed == 0 ? 0.0f : state.AnimationInfo.AnimationLength / speed;
}

void CustomAnimationBakedAnimator::StartState(int index) {
    _currentBakedAnimation = index;
    if (!material()) {
        SetUpRenderer();
    }
    Engine::Material& own = *material();
    const BakedAnimation& state = _bakedAnimationInfos[index];
    own.SetTexture("_NormTex", state.AnimationInfo.NormalTexture);
    own.SetTexture("_PosTex", state.AnimationInfo.PositionTexture);
    const auto* clip = bakeAsset ? bakeAsset->Find(state.AnimationInfo.AnimationName) : nullptr;
    // A clip that does not loop holds its last pose; ShownPhase clamps by the same flag.
    own.SetFloat("_Hold", clip && !clip->loop ? 1.0f : 0.0f);
    // Every clip of the bake shares its textures: the rows say which one plays (none: all rows).
    own.SetFloat("_FirstRow", clip ? static_cast<float>(clip->firstRow) : 0.0f);
    own.SetFloat("_Rows", clip ? static_cast<float>(clip->frames) : 0.0f);
    // A state entered while stopped is frozen at phase 0. Its real length is kept aside for
    // OnEnable, since _Length carries the -1 marker.
    if (stopped) {
        stoppedLength = LengthOf(state);
        own.SetFloat("_DT", 0);
        own.SetFloat("_Length", -1);
        return;
    }
    own.SetFloat("_Length", LengthOf(state));
    own.SetFloat("_DT", Now());
}

float CustomAnimationBakedAnimator::ShownPhase(const Engine::Material& own) const {
    const float length = own.GetFloat("_Length");
    // A negative length marks a frozen animation, where _DT is already the phase.
    if (length < 0) {
        return own.GetFloat("_DT");
    }
    if (length == 0) {
        return 0;
    }
    const float passes = (Now() - own.GetFloat("_DT")) / length;
    // For a 2 s clip started at 10 and seen at 13, passes is 1.5: a looping clip shows phase 0.5,
    // a holding one stays at 1.
    return own.GetFloat("_Hold") > 0.5f ? std::clamp(passes, 0.0f, 1.0f) : passes - std::floor(passes);
}

void CustomAnimationBakedAnimator::OnDisable() {
    Engine::Material* own = material();
    if (stopped || !own) {
        return;
    }
    // The phase must be taken before _DT and _Length are overwritten, because it is computed from
    // both.
    const float phase = ShownPhase(*own);
    stoppedLength = own->GetFloat("_Length");
    own->SetFloat("_DT", phase);
    own->SetFloat("_Length", -1);
    stopped = true;
}

void CustomAnimationBakedAnimator::OnEnable() {
    Engine::Material* own = material();
    if (!stopped || !own) {
        return;
    }
    stopped = false;
    const float phase = own->GetFloat("_DT");
    // Moves the start time back so that play resumes at the frozen pose: phase 0.5 of a 2 s clip
    // enabled at time 20 gives a start of 19. The time spent disabled is thereby left out.
    own->SetFloat("_DT", Now() - phase * stoppedLength);
    own->SetFloat("_Length", stoppedLength);
}

void CustomAnimationBakedAnimator::PlayDefault() {
    const int index = Find(_defaultAnimation);
    if (index < 0) {
        Engine::Log::Warning("[CustomAnimationBakedAnimator][PlayDefault] BakedAnimationInfo not found: " +
                             _defaultAnimation);
        return;
    }
    // Starts the state directly without a sequence, so isChanging stays as it is and a following
    // ChangeAnimation is not held up by the default state.
    StartState(index);
}

void CustomAnimationBakedAnimator::ChangeAnimation(const std::string& triggerKey) {
    const int index = Find(triggerKey);
    if (index < 0) {
        Engine::Log::Warning("[CustomAnimationBakedAnimator][ChangeAnimation] BakedAnimationInfo not found!");
        return;
    }
    // A one-shot whose object was deactivated lost its sequence with it.
    if (isChanging && !changeSequence.IsRunning()) {
        isChanging = false;
    }
    if (isChanging) {
        // While a change is in progress a request without IsForceChange is dropped, not queued.
        // This test looks at the requested state, not at the running one.
        if (!_bakedAnimationInfos[index].IsForceChange) {
            return;
        }
        // The old sequence must end here, or it would later clear isChanging and enter its own
        // back state in the middle of the new one.
        changeSequence.Stop();
        isChanging = false;
    }
    changeSequence = Engine::StartSequence(*this, Change(index));
}

// Treats the state as a one-shot for a single pass, even if its clip loops: isChanging blocks
// ordinary requests for that time, then the optional back state is entered.
Engine::Sequence CustomAnimationBakedAnimator::Change(int index) {
    isChanging = true;
    StartState(index);
    const std::string back = _bakedAnimationInfos[index].TransitionBackKey;
    // The wait is fixed when the state starts; a later SetFloat changes the shown speed but not
    // this duration.
    co_await Engine::WaitForSeconds(LengthOf(_bakedAnimationInfos[index]));
    isChanging = false;
    if (back.empty()) {
        co_return;
    }
    if (const int next = Find(back); next >= 0) {
        // Entered through StartState, not ChangeAnimation, so the back state can be interrupted by
        // ordinary requests.
        StartState(next);
    } else {
        Engine::Log::Warning(
            "[CustomAnimationBakedAnimator][ChangeAnimation] TransitionBackKey names no state: " + back +
            "; staying on " + _bakedAnimationInfos[index].TriggerKey);
    }
}

void CustomAnimationBakedAnimator::ResetCR() {
    // Stopping comes first so that a pending back transition cannot replace the default state. The
    // flag is cleared by hand because a stopped Change does not reach its own reset.
    changeSequence.Stop();
    isChanging = false;
    PlayDefault();
}

// Sets an existing parameter and re-times the current state if its speed depends on it. A name not
// in the list is ignored, not added.
void CustomAnimationBakedAnimator::SetFloat(const std::string& name, float value) {
    for (FloatParameter& parameter : _floatParameters) {
        if (parameter.ParameterName != name) {
            continue;
        }
        // An unchanged value leaves the material untouched, so calling this each frame costs
        // little.
        if (parameter.Value == value) {
            return;
        }
        parameter.Value = value;
        const BakedAnimation* state = current();
        if (!state || !state->SpeedMultiplierParameter || state->SpeedMultiplierParameterName != name) {
            return;
        }
        Engine::Material* own = material();
        if (!own) {
            return;
        }
        if (stopped) {
            // The frozen phase in _DT stays valid at any speed; just the length that OnEnable will
            // use changes.
            stoppedLength = LengthOf(*state);
            return;
        }
        // Re-timed at the pose it shows, so a speed that changes every frame does not make it jump.
        const float oldLength = own->GetFloat("_Length");
        const float newLength = LengthOf(*state);
        if (newLength > 0) {
            const float now = Now();
            // Keeps the fraction of the current pass. A 2 s loop started at 10 has played 1.5
            // passes at 13; with a new length of 4 the start becomes 13 - 0.5 * 4 = 11, and (13 -
            // 11) / 4 is again 0.5.
            const float played = oldLength > 0 ? (now - own->GetFloat("_DT")) / oldLength : 0.0f;
            own->SetFloat("_DT", now - (played - std::floor(played)) * newLength);
        }
        own->SetFloat("_Length", newLength);
        return;
    }
}

}  // namespace Project
