/*
 * Computes a yaw from the x and z offsets between two points and applies it, setting pitch and
 * roll to zero.
 */
#include "game/framework/YawLook.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace Orvane::Core {

namespace {
constexpr float degreesPerRadian = 57.29578f;
}  // namespace

glm::vec3 YawLook::EulerAnglesTowards(glm::vec3 origin, glm::vec3 target) {
    float angle = std::atan2(target.z - origin.z, target.x - origin.x) * degreesPerRadian;
    // A target along +x gives angle 0, hence yaw 90; one along +z gives angle 90, hence yaw 0.
    return {0.0f, 90.0f - angle, 0.0f};
}

void YawLook::Turn(Engine::Transform& object, glm::vec3 target) {
    object.SetEulerAngles(EulerAnglesTowards(object.position(), target));
}

}  // namespace Orvane::Core
