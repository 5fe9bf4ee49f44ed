/*
 * Default pointer handlers, which report the event as not taken by clearing its handled flag. An
 * override leaves the flag alone, so one that calls its base version would pass for no handler.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/scene/Component.h"

namespace Engine {

void Component::OnPointerDown(const PointerEventData& eventData) {
    eventData.handled = false;
}
void Component::OnPointerUp(const PointerEventData& eventData) {
    eventData.handled = false;
}
void Component::OnPointerClick(const PointerEventData& eventData) {
    eventData.handled = false;
}
void Component::OnDrag(const PointerEventData& eventData) {
    eventData.handled = false;
}
void Component::OnEndDrag(const PointerEventData& eventData) {
    eventData.handled = false;
}

}  // namespace Engine
