#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// A fill bar over the element's rectangle: a background, and over it the fill covering fillAmount of
// the inner width from the left, drawn in `color`. Plain colours, or sprites when given (the fill's
// sprite is cut, not squeezed). One component makes both quads, so a life bar costs two.
class Gauge : public Graphic {
public:
    // A gauge only shows: taps on it reach whatever lies below (the board under a life bar).
    Gauge() { raycastTarget = false; }

    float fillAmount = 1.0f;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 0.6f};
    // How far the fill sits inside the background, in canvas units.
    float inset = 2.0f;
    std::shared_ptr<Sprite> backgroundSprite;
    std::shared_ptr<Sprite> fillSprite;

    // The rectangle the fill covers at the current amount, in the element's own space.
    Rect FillRect() const;
    void Populate(const UIDrawContext& context) override;
};

}  // namespace Engine
