#include "game/framework/ui/MovableUI.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

void MovableUI::Awake() {
    defaultPosition = transform().localPosition();
    WarpToTarget();
    SlideToDefault();
}

void MovableUI::WarpToTarget() {
    tween.Kill();
    transform().SetLocalPosition(defaultPosition + targetPosition);
}

void MovableUI::SlideToDefault() {
    SlideTo(defaultPosition, {});
}

void MovableUI::SlideToTarget(std::function<void()> callback) {
    SlideTo(defaultPosition + targetPosition, std::move(callback));
}

void MovableUI::SlideTo(glm::vec3 destination, std::function<void()> callback) {
    from = transform().localPosition();
    to = destination;
    onArrival = std::move(callback);
    tween.Start(duration);
}

void MovableUI::Update() {
    if (!tween.isRunning()) {
        return;
    }
    float t = tween.Step(Engine::Time::deltaTime);
    transform().SetLocalPosition(from + (to - from) * t);
    if (!tween.isRunning()) {
        auto arrival = std::move(onArrival);
        onArrival = {};
        MoveCompleted.OnNext();
        if (arrival) {
            arrival();
        }
    }
}

void MovableUI::Bind(MovableUI& movable, Engine::FieldReader& fields) {
    fields.Read("targetPosition", movable.targetPosition);
    fields.Read("duration", movable.duration);
}

}  // namespace Orvane::Core
