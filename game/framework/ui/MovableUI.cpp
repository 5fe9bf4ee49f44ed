/*
 * Slides its transform between the local position found at Awake and that position plus
 * targetPosition, using one tween at a time. Awake records the resting place first, then warps to
 * the offset and slides home, so the panel makes an entrance by itself.
 */
#include "game/framework/ui/MovableUI.h"

#include "engine/scene/Transform.h"

namespace Orvane::Core {

void MovableUI::Awake() {
    defaultPosition = transform().localPosition();
    WarpToTarget();
    SlideToDefault();
}

void MovableUI::OnDestroy() {
    // The arrival callback points at this component.
    slide.Kill();
}

void MovableUI::WarpToTarget() {
    slide.Kill();
    // Computed from defaultPosition, so repeated warps do not add up.
    transform().SetLocalPosition(defaultPosition + targetPosition);
}

void MovableUI::SlideToDefault() {
    SlideTo(defaultPosition, {});
}

void MovableUI::SlideToTarget(std::function<void()> callback) {
    SlideTo(defaultPosition + targetPosition, std::move(callback));
}

void MovableUI::SlideTo(glm::vec3 destination, std::function<void()> callback) {
    // A new slide replaces the one under way, whose arrival then never comes.
    slide.Kill();
    slide = Engine::Tween::LocalMove(transform(), destination, duration)
                .OnComplete([this, arrival = std::move(callback)] {
                    // This also fires for SlideToDefault, the entrance included, and subscribers
                    // hear of the arrival before the callback runs.
                    MoveCompleted.OnNext();
                    if (arrival) {
                        arrival();
                    }
                });
}

void MovableUI::Bind(MovableUI& movable, Engine::FieldReader& fields) {
    fields.Read("targetPosition", movable.targetPosition);
    fields.Read("duration", movable.duration);
}

}  // namespace Orvane::Core
