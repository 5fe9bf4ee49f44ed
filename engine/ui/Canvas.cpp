/*
 * Keeps a list of the enabled canvases, hands it out in drawing order, and fits root canvases to
 * the window. OnEnable and OnDisable maintain the list, while Awake gives each canvas the serial
 * that settles equal sorting orders. ApplyScaler derives the scale from the window and reference
 * sizes, then overwrites the root rectangle to match.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
unsigned long nextSerial = 0;
}  // namespace

void Canvas::Awake() {
    serial = ++nextSerial;
    if (auto* rect = rectTransform(); rect && isRootCanvas()) {
        // Gives the root rectangle a usable size until the first ApplyScaler replaces it with the
        // window's.
        rect->rootSize = {referenceWidth, referenceHeight};
    }
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

bool Canvas::isRootCanvas() const {
    GameObject* up = gameObject().parent();
    return !up || !dynamic_cast<RectTransform*>(&up->transform());
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on to the top instead of stopping at the first hit, so a canvas nested several
    // deep gets the outermost one.
    for (GameObject* up = gameObject().parent(); up; up = up->parent()) {
        if (auto* canvas = up->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

float Canvas::ScalerFactor(glm::vec2 window, glm::vec2 reference) {
    // The smaller ratio keeps the whole reference visible: a 1920 x 1080 window with a 2400 x 1080
    // reference gives min(0.8, 1) = 0.8.
    return std::min(window.x / reference.x, window.y / reference.y);
}

void Canvas::ApplyScaler(int windowWidth, int windowHeight) {
    // A window without area would give a zero scale, and the divisions below would fail to give a
    // usable size.
    if (!isRootCanvas() || windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    float width = static_cast<float>(windowWidth);
    float height = static_cast<float>(windowHeight);
    scale = ScalerFactor({width, height}, {referenceWidth, referenceHeight});
    // The axis that did not set the scale gets extra units: 1920 x 1080 at 0.8 becomes 2400 x
    // 1350.
    glm::vec2 size(width / scale, height / scale);
    if (auto* rect = rectTransform()) {
        // Driven like a window: lower-left at the origin, centred pivot.
        rect->rootSize = size;
        rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
        rect->pivot = glm::vec2(0.5f);
        // With the pivot in the middle and both anchors at the lower-left, half the size puts the
        // lower-left corner on the origin.
        rect->anchoredPosition = size * 0.5f;
        rect->sizeDelta = size;
        rect->SetLocalPosition(glm::vec3(0.0f));
        rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
        rect->SetLocalScale(glm::vec3(1.0f));
    }
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> sorted;
    SortedCanvases(sorted);
    return sorted;
}

void Canvas::SortedCanvases(std::vector<Canvas*>& sorted) {
    // Copying leaves the enabled list in its own order, and assign reuses the caller's capacity
    // when it is large enough.
    sorted.assign(Enabled().begin(), Enabled().end());
    // Serials are unique, so a plain sort is stable enough and needs no scratch memory.
    std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial < b->serial;
    });
}

}  // namespace Engine
