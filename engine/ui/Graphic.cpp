/*
 * Combines an element's own colour with the tint its selectable sets, channel by channel, and
 * finds the rectangle to draw over.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    // Null on an object with a plain transform. The Populate methods use the result directly, so a
    // drawn element needs a RectTransform.
    return dynamic_cast<RectTransform*>(&transform());
}

Color Graphic::DrawColor() const {
    return Multiply(color, tint);
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace Engine
