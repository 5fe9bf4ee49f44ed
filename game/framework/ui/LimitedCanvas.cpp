/*
 * Creates four black image children along the canvas edges at Awake, then sizes them on each
 * Update from the canvas's sizeDelta so that they cover what exceeds maxAspectRatio. The anchors
 * stretch a veil along its edge, and the pivot on that edge makes it grow inward.
 */
#include "game/framework/ui/LimitedCanvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIImage.h"

namespace Orvane::Core {

Engine::RectTransform& LimitedCanvas::CreateVeil(const std::string& veilName, glm::vec2 anchoredPosition,
                                                 glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot) {
    Engine::GameObject& veil =
        Engine::GameObject::Create(veilName, &gameObject(), Engine::TransformKind::Rect);
    veil.AddComponent<Engine::UIImage>().color = Engine::Color(0, 0, 0, 1);
    auto& rect = static_cast<Engine::RectTransform&>(veil.transform());
    rect.SetLocalScale(glm::vec3(1.0f));
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = anchoredPosition;
    rect.sizeDelta = glm::vec2(0.0f);
    return rect;
}

void LimitedCanvas::Awake() {
    // Null when the object has no rect transform; Update then returns at once and the veils keep
    // their zero sizeDelta.
    canvasRect = dynamic_cast<Engine::RectTransform*>(&transform());
    veilVRects = {&CreateVeil("topVeil", {0, 0}, {0, 1}, {1, 1}, {0.5f, 1}),
                  &CreateVeil("bottomVeil", {0, 0}, {0, 0}, {1, 0}, {0.5f, 0})};
    veilHRects = {&CreateVeil("leftVeil", {0, 0}, {0, 0}, {0, 1}, {0, 1}),
                  &CreateVeil("rightVeil", {0, 0}, {1, 0}, {1, 1}, {1, 1})};
}

void LimitedCanvas::Update() {
    if (!canvasRect) {
        return;
    }
    // With a ratio of 2, a 2400 by 1000 canvas gets side veils of (2400 - 2000) / 2 = 200 each,
    // while the top and bottom result, (1000 - 4800) / 2, is negative and becomes 0.
    glm::vec2 size = canvasRect->sizeDelta;
    float w = size.x;
    float h = size.y;
    float r = maxAspectRatio;
    // The canvas's own size stays with its scaler, which drives it every frame anyway.
    // A window within the ratio needs no veil: a negative size would be no veil either.
    for (auto& veil : veilVRects) {
        if (veil) {
            veil->sizeDelta = {0.0f, std::max(0.0f, (h - w * r) / 2.0f)};
            // Moved to the end of the sibling list each frame, so children added since do not stay
            // after the veils.
            veil->gameObject().SetSiblingIndex(static_cast<int>(gameObject().children().size()) - 1);
        }
    }
    for (auto& veil : veilHRects) {
        if (veil) {
            veil->sizeDelta = {std::max(0.0f, (w - h * r) / 2.0f), 0.0f};
            veil->gameObject().SetSiblingIndex(static_cast<int>(gameObject().children().size()) - 1);
        }
    }
}

void LimitedCanvas::Bind(LimitedCanvas& canvas, Engine::FieldReader& fields) {
    fields.Read("maxAspectRatio", canvas.maxAspectRatio);
}

}  // namespace Orvane::Core
