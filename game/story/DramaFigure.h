#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Engine {
class FieldReader;
}

namespace Project {

// The animation controller of a story figure: the triggers "Idle", "Walking" and "Point" switch
// its state, and each state swings the figure's limbs about their joints.
class DramaFigure : public Engine::Component {
public:
    enum class State { Idle, Walking, Point };

    Engine::Ref<Engine::Transform> leftArm, rightArm, leftLeg, rightLeg, head;
    // Swings per second while walking, and the largest swing in degrees.
    float stepRate = 2.2f;
    float swing = 32.0f;

    // Unknown triggers are logged and change nothing.
    void SetTrigger(const std::string& trigger);
    State state() const { return current; }

    void Update() override;

    static void Bind(DramaFigure& self, Engine::FieldReader& fields);

private:
    State current = State::Idle;
    // The joints' swings about their x axes: left arm, right arm, left leg, right leg, head.
    float angles[5] = {};
    float phase = 0.0f;
    // Eases from the old pose into the new one.
    float blend = 1.0f;
};

}  // namespace Project
