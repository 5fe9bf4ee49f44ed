/*
 * Poses a figure by computing joint angles in code. SetTrigger picks the state and restarts the
 * blend; Update then derives a target angle per joint from the state and the running phase, and
 * moves the stored angles toward it. The target, angle and joint arrays share one order, so a
 * change to one must be made in all three.
 */
#include "game/story/DramaFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/FieldReader.h"

namespace Project {

namespace {
constexpr float kBlendRate = 6.0f;
constexpr float kPointAngle = -100.0f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void DramaFigure::Bind(DramaFigure& self, Engine::FieldReader& fields) {
    fields.Read("leftArm", self.leftArm);
    fields.Read("rightArm", self.rightArm);
    fields.Read("leftLeg", self.leftLeg);
    fields.Read("rightLeg", self.rightLeg);
    fields.Read("head", self.head);
    fields.Read("stepRate", self.stepRate);
    fields.Read("swing", self.swing);
}

void DramaFigure::SetTrigger(const std::string& trigger) {
    State next;
    if (trigger == "Idle") {
        next = State::Idle;
    } else if (trigger == "Walking") {
        next = State::Walking;
    } else if (trigger == "Point") {
        next = State::Point;
    } else {
        Engine::Log::Warning("Figure " + gameObject().name + " has no trigger \"" + trigger + "\"");
        return;
    }
    // Repeating the current trigger leaves the blend alone, so the motion does not restart. The
    // angles are kept on a change, and the new pose grows out of the old one.
    if (next != current) {
        current = next;
        blend = 0.0f;
    }
}

void DramaFigure::Update() {
    const float dt = Engine::Time::deltaTime;
    // Reaches 1 after a sixth of a second; from then on the angles equal their targets.
    blend = std::min(1.0f, blend + dt * kBlendRate);
    // Joints that a state does not set ease back to 0.
    float target[5] = {};
    switch (current) {
        case State::Walking: {
            // The factor is two pi, so phase is in radians and a stepRate of 2.2 gives a full
            // swing about every 0.45 seconds.
            phase += dt * stepRate * 6.2831853f;
            const float s = std::sin(phase) * swing;
            // Each arm swings with the opposite leg.
            target[0] = s;
            target[1] = -s;
            target[2] = -s;
            target[3] = s;
            break;
        }
        case State::Point:
            target[1] = kPointAngle;
            target[4] = -8.0f;
            break;
        case State::Idle:
            // A slow breath of the arms so a standing figure is not frozen.
            phase += dt;
            target[0] = std::sin(phase * 1.5f) * 3.0f;
            target[1] = -target[0];
            break;
    }
    Engine::Ref<Engine::Transform>* joints[5] = {&leftArm, &rightArm, &leftLeg, &rightLeg, &head};
    for (int i = 0; i < 5; ++i) {
        angles[i] = Lerp(angles[i], target[i], blend);
        if (*joints[i]) {
            (*joints[i])->SetLocalEulerAngles({angles[i], 0.0f, 0.0f});
        }
    }
}

}  // namespace Project
