/*
 * Keeps a transform turning about its y axis and slides it between two heights. FixedUpdate writes
 * only the rotation and MoveTo, shared by Up and Down, only the position, so the spin goes on
 * during a move. Without a bound transform, each of them leaves the scene alone.
 */
#include "game/terrain/StartPointView.h"

#include "engine/tween/Tween.h"
#include "game/terrain/ViewLookup.h"

namespace Project {

void StartPointView::Bind(StartPointView& self, Engine::FieldReader& fields) {
    fields.Read("ufo", self.ufo);
    fields.Read("upY", self.upY);
    fields.Read("downY", self.downY);
}

StartPointView& StartPointView::Create(Engine::GameObject* parent) {
    return ViewLookup::Instantiate<StartPointView>(templatePath, parent);
}

void StartPointView::Awake() {
    if (ufo) {
        glm::vec3 position = ufo->localPosition();
        position.y = downY;
        ufo->SetLocalPosition(position);
    }
}

void StartPointView::FixedUpdate() {
    angle += degreesPerStep;
    if (ufo) {
        ufo->SetLocalEulerAngles({0.0f, angle, 0.0f});
    }
}

void StartPointView::Up() {
    MoveTo(upY);
}

void StartPointView::Down() {
    MoveTo(downY);
}

void StartPointView::MoveTo(float y) {
    if (!ufo) {
        return;
    }
    // The running tween goes first, or two tweens would pull the position towards different
    // heights when Down soon follows Up.
    Engine::Tween::KillTarget(*ufo);
    glm::vec3 target = ufo->localPosition();
    target.y = y;
    Engine::Tween::LocalMove(*ufo, target, moveSeconds);
}

}  // namespace Project
