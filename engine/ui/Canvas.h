#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UIComponent.h"

namespace Engine {

class RectTransform;

// A screen-overlay interface root. Canvases draw and take pointer events by sortingOrder, higher on
// top; equal orders go by creation. A canvas on an object without a rect-transform parent is a root:
// its scaler fits the reference resolution into the window (matching width or height, whichever
// keeps all of the reference visible) and its rectangle covers the window.
class Canvas : public UIComponent {
public:
    Canvas() : UIComponent(Role::Canvas) {}

    int sortingOrder = 0;
    float referenceWidth = 2400.0f;
    float referenceHeight = 1080.0f;

    // Window pixels per canvas unit, from the last ApplyScaler.
    float scaleFactor() const { return scale; }
    bool isRootCanvas() const;
    // The root canvas this one sits in (itself for a root).
    Canvas& rootCanvas();
    RectTransform* rectTransform() const;

    // Sizes a root canvas for a window of this many pixels.
    void ApplyScaler(int windowWidth, int windowHeight);
    // Window pixels per interface unit for a root canvas of this reference size in that window.
    static float ScalerFactor(glm::vec2 window, glm::vec2 reference = {2400.0f, 1080.0f});

    // Enabled canvases ordered for drawing: by sortingOrder, then creation.
    static std::vector<Canvas*> SortedCanvases();
    // The same into a list the caller keeps, so a frame need not allocate.
    static void SortedCanvases(std::vector<Canvas*>& sorted);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale = 1.0f;
    unsigned long serial = 0;
};

}  // namespace Engine
