/*
 * Turns each frame's touches into down, drag, up and click calls on components. Process keeps one
 * Pointer per finger from press to release, and Press, Move and Release fill its event data, which
 * later steps rely on. Each event goes through Execute, which offers it to the components of one
 * object; ExecuteHierarchy repeats that up the parents until one takes it. The object that took
 * the down or the drag is remembered and gets the matching end event directly.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace Engine {

namespace {
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// An object counts as inside itself, and a null object is inside nothing.
bool IsInside(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}
}  // namespace

EventSystem* EventSystem::current() {
    // With several enabled, the one enabled earliest is current; when it is disabled, the next
    // takes over.
    return Enabled().empty() ? nullptr : Enabled().front();
}

EventSystem& EventSystem::EnsureExists() {
    if (EventSystem* existing = current()) {
        return *existing;
    }
    GameObject& object = GameObject::Create("EventSystem");
    GameObject::DontDestroyOnLoad(&object);
    return object.AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Forgets presses in progress, so a finger still down afterwards can't finish a click or drag
    // begun before.
    pointers.clear();
}

GameObject* EventSystem::RaycastAt(glm::vec2 windowPoint) {
    if (Graphic* graphic = UISystem::Raycast(windowPoint)) {
        return &graphic->gameObject();
    }
    return worldRaycaster ? worldRaycaster(windowPoint) : nullptr;
}

bool EventSystem::Execute(GameObject* target, const PointerEventData& data,
                          void (Component::*handler)(const PointerEventData&)) {
    if (!target || !target->activeInHierarchy()) {
        return false;
    }
    // A handler may destroy the target; the Ref then turns false and ends the loop before the
    // component list is read again.
    Ref<GameObject> alive(target);
    bool taken = false;
    // Callbacks may add components; index the list afresh each time.
    for (size_t i = 0; alive && i < target->components().size(); ++i) {
        Component* component = target->components()[i].get();
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        // Assumed taken before each call; a handler declines by clearing the flag. Every enabled
        // component is offered the event, even after one has taken it, and a later refusal does
        // not undo that.
        data.handled = true;
        (component->*handler)(data);
        taken = taken || data.handled;
    }
    return taken;
}

GameObject* EventSystem::ExecuteHierarchy(GameObject* start, const PointerEventData& data,
                                          void (Component::*handler)(const PointerEventData&)) {
    for (GameObject* object = start; object; object = object->parent()) {
        if (Execute(object, data, handler)) {
            return object;
        }
    }
    return nullptr;
}

void EventSystem::Process() {
    if (Input::mousePresent()) {
        GameObject* over = RaycastAt(Input::mousePosition());
        hoveredObject = over;
        // RaycastAt may have fallen back to a world object, so the interface is asked again on its
        // own.
        hoverOverUI = UISystem::Raycast(Input::mousePosition()) != nullptr;
    }
    for (const Touch& touch : Input::touches()) {
        // A finger with no recorded press gets a blank entry here; without a pressed object, Move
        // stops early and Release sends no click.
        Pointer& pointer = pointers[touch.fingerId];
        // These checks don't exclude each other: a touch that begins and ends within one frame is
        // pressed and released in the same pass.
        if (touch.beganThisFrame) {
            Press(pointer, touch);
        }
        if (touch.phase == TouchPhase::Moved) {
            Move(pointer, touch);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(pointer, touch);
            pointers.erase(touch.fingerId);
        }
    }
}

void EventSystem::Press(Pointer& pointer, const Touch& touch) {
    // Clears whatever an earlier touch with the same finger id left behind.
    pointer = Pointer();
    PointerEventData& data = pointer.data;
    data.pointerId = touch.fingerId;
    // A touch that began and moved within one frame is pressed where it went down.
    data.position =
        touch.position - (touch.phase == TouchPhase::Began ? touch.deltaPosition : glm::vec2(0.0f));
    data.pressPosition = data.position;
    data.pressTime = Time::realtimeSinceStartup;
    GameObject* hit = RaycastAt(data.position);
    data.pointerPressRaycast = hit;
    data.pointerCurrentRaycast = hit;
    data.eligibleForClick = true;
    // The taker may be a parent of the hit object, or null when nobody takes the down; both are
    // kept, as drags and clicks start from the hit object.
    data.pointerPress = ExecuteHierarchy(hit, data, &Component::OnPointerDown);
}

void EventSystem::Move(Pointer& pointer, const Touch& touch) {
    PointerEventData& data = pointer.data;
    data.delta = touch.position - data.position;
    data.position = touch.position;
    data.pointerCurrentRaycast = RaycastAt(data.position);
    if (!data.pointerPressRaycast) {
        return;
    }
    // Measured from the press point, not the last position, so slow movement adds up: an offset of
    // (6, 8) is 10 long and just reaches the default threshold. Once set, dragging stays on even
    // if the pointer comes back.
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= dragThreshold) {
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // The search for a drag taker happens once and itself delivers the first OnDrag. Later moves
    // go straight to that taker, or nowhere if none was found.
    if (!pointer.dragResolved) {
        pointer.dragResolved = true;
        data.pointerDrag = ExecuteHierarchy(data.pointerPressRaycast.Get(), data, &Component::OnDrag);
        // When nobody took the down, or the same object takes both, the click stays possible after
        // the drag.
        if (data.pointerDrag && data.pointerPress && data.pointerDrag != data.pointerPress) {
            // Someone else took the drag (a list under a button): the press is over.
            Execute(data.pointerPress.Get(), data, &Component::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    } else if (data.pointerDrag) {
        Execute(data.pointerDrag.Get(), data, &Component::OnDrag);
    }
}

void EventSystem::Release(Pointer& pointer, const Touch& touch) {
    PointerEventData& data = pointer.data;
    data.delta = touch.position - data.position;
    data.position = touch.position;
    GameObject* over = RaycastAt(data.position);
    data.pointerCurrentRaycast = over;
    GameObject* pressed = data.pointerPress.Get();
    if (pressed) {
        Execute(pressed, data, &Component::OnPointerUp);
    }
    // If nobody took the down, the object hit at the press stands in, so things that only handle
    // clicks still work.
    GameObject* clickRoot = pressed ? pressed : data.pointerPressRaycast.Get();
    // A cancelled touch still gets its up and end of drag, but no click. Releasing over a child of
    // the pressed object counts as being over it.
    if (touch.phase == TouchPhase::Ended && data.eligibleForClick && clickRoot && IsInside(over, clickRoot)) {
        // Starts from the object first hit, so the click may be taken by a different object on the
        // way up than the down was.
        ExecuteHierarchy(data.pointerPressRaycast.Get(), data, &Component::OnPointerClick);
    }
    if (data.dragging && data.pointerDrag) {
        Execute(data.pointerDrag.Get(), data, &Component::OnEndDrag);
    }
}

bool EventSystem::IsPointerOverGameObject() const {
    // The mouse result dates from the last Process call, while touches are tested afresh at their
    // current positions. World objects don't count for either.
    if (hoverOverUI) {
        return true;
    }
    for (const Touch& touch : Input::touches()) {
        if (UISystem::Raycast(touch.position)) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
