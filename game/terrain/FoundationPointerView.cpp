/*
 * Advances one beat clock, moveTime, and derives both the height and the turn from it.
 */
#include "game/terrain/FoundationPointerView.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Project {

void FoundationPointerView::Bind(FoundationPointerView& self, Engine::FieldReader& fields) {
    fields.Read("baseY", self.baseY);
    fields.Read("speed", self.speed);
    fields.Read("magnitude", self.magnitude);
}

float FoundationPointerView::PositionYCurve(float time) {
    return 0.5f - 0.5f * std::cos(glm::two_pi<float>() * time);
}

float FoundationPointerView::RotationYCurve(float time) {
    const float t = time - std::floor(time);
    return t * t * (3.0f - 2.0f * t);
}

void FoundationPointerView::Update() {
    moveTime += Engine::Time::deltaTime * speed;
    // The curve is centred on baseY, so the defaults 1 and 0.3 move the pointer between 0.85 and
    // 1.15.
    positionY = baseY + (PositionYCurve(moveTime) - 0.5f) * magnitude;
    rotationY = RotationYCurve(moveTime) * 360.0f;
    // Beats 0, 4, 8 and so on turn. The eased angle runs from 0 to 360, so switching to a fixed 0
    // between turns shows no jump.
    const bool turning = static_cast<int>(std::floor(moveTime)) % 4 == 0;
    glm::vec3 position = transform().localPosition();
    position.y = positionY;
    transform().SetLocalPosition(position);
    transform().SetLocalEulerAngles({0.0f, turning ? rotationY : 0.0f, 0.0f});
}

}  // namespace Project
