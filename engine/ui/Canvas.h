#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// A screen-overlay interface root. Canvases draw and take pointer events by sortingOrder, higher on top.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    // Scaled so that the reference resolution fits the window (landscape game, 2400 x 1080).
    float referenceWidth = 2400.0f;
    float referenceHeight = 1080.0f;

    void Awake() override;
};

}  // namespace Engine
