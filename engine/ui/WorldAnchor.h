#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/UIComponent.h"

namespace Engine {

class Camera;

// Keeps an interface element over a point of the 3D world: the target's position plus a world
// offset, projected through the main camera whenever the interface lays out (so after the camera
// has moved for the frame). The element and everything under it is left out of drawing and pointer
// hits while the point is behind the camera, or the target is gone or inactive; the objects stay
// active, so nothing of theirs is switched off and on.
class WorldAnchor : public UIComponent {
public:
    WorldAnchor() : UIComponent(Role::Anchor) {}

    Ref<Transform> target;
    glm::vec3 worldOffset{0.0f};
    // Added on the screen, in the canvas units of the element's parent.
    glm::vec2 screenOffset{0.0f};

    void Follow(Transform& transform, const glm::vec3& offset = glm::vec3(0.0f));
    // Whether the last placement put the element on view.
    bool isShown() const { return shown; }

    // Places the element for a window of this many pixels; the interface calls it while laying out.
    void Place(int windowWidth, int windowHeight);

private:
    bool shown = false;
};

}  // namespace Engine
