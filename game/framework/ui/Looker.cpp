/*
 * Turns its object towards the target each frame through YawLook; without a target the rotation
 * stays as it is.
 */
#include "game/framework/ui/Looker.h"

#include "game/framework/YawLook.h"

namespace Orvane::Core {

void Looker::Update() {
    if (target) {
        YawLook::Turn(transform(), target->position());
    }
}

void Looker::Bind(Looker& looker, Engine::FieldReader& fields) {
    fields.Read("target", looker.target);
}

}  // namespace Orvane::Core
