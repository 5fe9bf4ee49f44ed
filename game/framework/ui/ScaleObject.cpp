/*
 * Pulses its object's scale while the battle signal is on. The signal starts or ends the cycle,
 * and Update steps it through growing, waiting, shrinking and waiting again. The steps and the
 * final restore both use the scale recorded in Start.
 */
#include "game/framework/ui/ScaleObject.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/ui/BattleScaleSignal.h"

namespace Orvane::Core {

void ScaleObject::Awake() {
    subscription = BattleScaleSignal::OnScaleObject().Subscribe([this](bool on) { SetActiveScale(on); });
}

void ScaleObject::Start() {
    _defaultScale = transform().localScale();
}

void ScaleObject::SetActiveScale(bool enabled) {
    if (!gameObject().activeInHierarchy()) {
        // A signal that reaches an inactive object just ends the cycle; the scale and IsActive
        // stay as they were.
        phase = Phase::Idle;
        return;
    }
    IsActive = enabled;
    if (enabled) {
        // A repeated on signal leaves a running cycle where it is instead of restarting it.
        if (phase == Phase::Idle) {
            phase = Phase::Grow;
        }
    } else {
        phase = Phase::Idle;
        transform().SetLocalScale(_defaultScale);
    }
}

void ScaleObject::Update() {
    float dt = Engine::Time::deltaTime;
    // growFactor is the number of default scales gained per second: with 2 and a frame of 0.02
    // seconds, a step is 4% of _defaultScale.
    glm::vec3 step = _defaultScale * dt * growFactor;
    Engine::Transform& own = transform();
    switch (phase) {
        case Phase::Idle:
            return;
        case Phase::Grow:
            // The limit is compared with the x scale itself, not with a multiple of _defaultScale,
            // and the last step may pass it slightly.
            if (own.localScale().x < maxSize) {
                own.SetLocalScale(own.localScale() + step);
            } else {
                phase = Phase::WaitHigh;
                waited = 0;
            }
            return;
        case Phase::Shrink:
            if (own.localScale().x > minSize) {
                own.SetLocalScale(own.localScale() - step);
            } else {
                phase = Phase::WaitLow;
                waited = 0;
            }
            return;
        case Phase::WaitHigh:
        case Phase::WaitLow:
            waited += dt;
            if (waited >= waitTime) {
                bool high = phase == Phase::WaitHigh;
                phase = high ? Phase::Shrink : (IsActive ? Phase::Grow : Phase::Idle);
            }
            return;
    }
}

void ScaleObject::Bind(ScaleObject& scale, Engine::FieldReader& fields) {
    fields.Read("maxSize", scale.maxSize);
    fields.Read("minSize", scale.minSize);
    fields.Read("growFactor", scale.growFactor);
    fields.Read("waitTime", scale.waitTime);
}

}  // namespace Orvane::Core
