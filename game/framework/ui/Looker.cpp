#include "game/framework/ui/Looker.h"

#include <cmath>

namespace Orvane::Core {

void Looker::Update() {
    if (!target) {
        return;
    }
    // Yaw-only facing; the game data's vector helpers use the same formula.
    glm::vec3 from = transform().position();
    glm::vec3 to = target->position();
    float yaw = 90.0f - std::atan2(to.z - from.z, to.x - from.x) * 57.29578f;
    transform().SetEulerAngles({0.0f, yaw, 0.0f});
}

void Looker::Bind(Looker& looker, Engine::FieldReader& fields) {
    fields.Read("target", looker.target);
}

}  // namespace Orvane::Core
