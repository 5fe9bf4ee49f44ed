#include "game/framework/ui/Looker.h"

#include "game/data/VectorExtensions.h"

namespace Orvane::Core {

void Looker::Update() {
    if (target) {
        Project::VectorExtensions::LookAtObjectInYPlane(transform(), *target);
    }
}

void Looker::Bind(Looker& looker, Engine::FieldReader& fields) {
    fields.Read("target", looker.target);
}

}  // namespace Orvane::Core
