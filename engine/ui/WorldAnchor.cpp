/*
 * Projects a followed world point through the main camera and moves the element so that its pivot
 * lands there. The point passes from camera pixels to window pixels to the parent's space, where
 * the screen offset is added.
 */
#include "engine/ui/WorldAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Engine {

void WorldAnchor::Follow(Transform& transform, const glm::vec3& offset) {
    target = &transform;
    worldOffset = offset;
}

void WorldAnchor::Place(int windowWidth, int windowHeight) {
    // Hidden until proven visible: each early return leaves the element hidden and its position
    // untouched.
    shown = false;
    Transform* followed = target.Get();
    Camera* camera = Camera::main();
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    GameObject* parent = gameObject().parent();
    auto* parentRect = parent ? dynamic_cast<RectTransform*>(&parent->transform()) : nullptr;
    if (!followed || !followed->gameObject().activeInHierarchy() || !camera || !rect || !parentRect ||
        camera->pixelWidth <= 0 || camera->pixelHeight <= 0) {
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(followed->position() + worldOffset);
    if (screen.z < camera->nearClipPlane) {
        return;
    }
    // The camera measures in its own pixels until the renderer sizes it to the window.
    const glm::vec2 window = glm::vec2(screen) * glm::vec2(float(windowWidth) / float(camera->pixelWidth),
                                                           float(windowHeight) / float(camera->pixelHeight));
    const glm::vec2 inParent = UISystem::WindowToElement(*parentRect, window) + screenOffset;
    // Moving by the difference keeps the anchors out of the sum: a pivot at (10, 0) bound for (30,
    // 5) adds (20, 5).
    rect->anchoredPosition += inParent - rect->PivotInParent();
    shown = true;
}

}  // namespace Engine
