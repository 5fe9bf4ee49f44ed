/*
 * Advances a shot along its facing each step and disposes it once it is too far from its start.
 */
#include "game/towers/ProjectileViewLinear.h"

#include "engine/resources/FieldReader.h"
#include "engine/scene/Transform.h"

namespace Project {

void ProjectileViewLinear::Bind(ProjectileViewLinear& view, Engine::FieldReader& fields) {
    ProjectileView::Bind(view, fields);
    fields.Read("speed", view.speed);
}

bool ProjectileViewLinear::Fly() {
    transform().SetPosition(transform().position() + transform().forward() * speed);
    const glm::vec3 travelled = transform().position() - startPosition;
    // Squares spare a root: a reach of 5 ends the flight beyond 26, about 5.1 units.
    if (glm::dot(travelled, travelled) > poweredDistance + 1.0f) {
        Dispose();
        return false;
    }
    return true;
}

}  // namespace Project
