/*
 * Turns pointer events into reactive outputs: a press raises Holding, drags publish offsets, and a
 * release may publish a tap before Holding falls. The press must come first, as it sets the
 * positions and time the other handlers measure from.
 */
#include "game/framework/ui/GestureHandler.h"

#include <chrono>

#include "engine/ui/PointerEventData.h"

namespace Orvane::Core {

void GestureHandler::Reset() {
    Holding.SetValue(false);
}

void GestureHandler::OnPointerDown(const Engine::PointerEventData& eventData) {
    lastPosition = eventData.position;
    downPosition = eventData.position;
    lastDownTime = Engine::Clock::Now();
    Holding.SetValue(true);
}

void GestureHandler::OnDrag(const Engine::PointerEventData& eventData) {
    // Offsets are per event: a press at x 100 dragged to 104 and then 110 publishes 4 and 6.
    Dragged.OnNext(eventData.position - lastPosition);
    lastPosition = eventData.position;
}

void GestureHandler::OnPointerUp(const Engine::PointerEventData& eventData) {
    std::chrono::duration<double> held = Engine::Clock::Now() - lastDownTime;
    // Measured from the press: drags move lastPosition along, and a drag is no tap.
    if (held.count() < tapSeconds && glm::length(eventData.position - downPosition) < tapDistance) {
        Up.OnNext(eventData.position);
    }
    Holding.SetValue(false);
}

}  // namespace Orvane::Core
