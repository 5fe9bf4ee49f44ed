#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

struct Touch;

// Routes each pointer (touch or mouse) to the interface: down to the top-most raycast target and
// up its parents to the first object that takes the event; up to whoever took the down; a click
// when released over what was pressed; drags (after the pointer moved dragThreshold pixels) to the
// first object above the pressed one that takes them, and the end of the drag to the same. A drag
// taken by another object than the press cancels the press (no click). Where no interface element
// is hit, the world raycaster (physics) may name a scene object to receive the same events.
class EventSystem : public Component {
public:
    using WorldRaycaster = std::function<GameObject*(glm::vec2 windowPoint)>;

    float dragThreshold = 10.0f;

    static EventSystem* current();
    // Creates a kept "EventSystem" object when there is none.
    static EventSystem& EnsureExists();
    static void SetWorldRaycaster(WorldRaycaster raycaster) { worldRaycaster = std::move(raycaster); }

    // Handles this frame's touches from Input (UISystem calls it after the layout pass).
    void Process();

    // The object under the mouse (for hover tints), or null.
    GameObject* hovered() const { return hoveredObject.Get(); }
    // True when some pointer is over an interface element (game code skips world taps then).
    bool IsPointerOverGameObject() const;

    void OnEnable() override;
    void OnDisable() override;

    // The interface element, else the world object, under a window point.
    static GameObject* RaycastAt(glm::vec2 windowPoint);
    // Sends an event up from `start` to the first object with a component that takes it.
    static GameObject* ExecuteHierarchy(GameObject* start, const PointerEventData& data,
                                        void (Component::*handler)(const PointerEventData&));
    static bool Execute(GameObject* target, const PointerEventData& data,
                        void (Component::*handler)(const PointerEventData&));

private:
    struct Pointer {
        PointerEventData data;
        bool dragResolved = false;
    };
    void Press(Pointer& pointer, const Touch& touch);
    void Move(Pointer& pointer, const Touch& touch);
    void Release(Pointer& pointer, const Touch& touch);

    std::map<int, Pointer> pointers;
    Ref<GameObject> hoveredObject;
    bool hoverOverUI = false;

    static inline WorldRaycaster worldRaycaster;
};

}  // namespace Engine
