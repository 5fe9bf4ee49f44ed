/*
 * Draws a bar as two quads, the background first so that the fill lands on top. Both the fill's
 * rectangle and its share of the sprite come from the same clamped fillAmount, which keeps the
 * picture unsqueezed.
 */
#include "engine/ui/Gauge.h"

#include <algorithm>

namespace Engine {

namespace {
void AddSpriteQuad(const UIDrawContext& context, const Rect& area, const Sprite* sprite, float uvShare,
                   const Color& color) {
    glm::vec2 uvMin(0.0f), uvMax(1.0f);
    if (sprite) {
        uvMin = sprite->uvMin();
        uvMax = sprite->uvMax();
        // Cuts from the right: a sprite spanning u 0.2 to 0.6 with a share of 0.5 ends at 0.4.
        uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * uvShare;
    }
    context.AddQuad(area, uvMin, uvMax, color, sprite ? sprite->texture : nullptr);
}
}  // namespace

Rect Gauge::FillRect() const {
    Rect inner = rectTransform()->rect();
    // Capped at half of each side so the inner size cannot go negative: a bar 3 high with inset 2
    // gets margin 1.5 and height 0.
    const float margin = std::min({inset, inner.width * 0.5f, inner.height * 0.5f});
    inner = {inner.x + margin, inner.y + margin, inner.width - 2 * margin, inner.height - 2 * margin};
    inner.width *= std::clamp(fillAmount, 0.0f, 1.0f);
    return inner;
}

void Gauge::Populate(const UIDrawContext& context) {
    AddSpriteQuad(context, rectTransform()->rect(), backgroundSprite.get(), 1.0f,
                  Multiply(backgroundColor, tint));
    AddSpriteQuad(context, FillRect(), fillSprite.get(), std::clamp(fillAmount, 0.0f, 1.0f), DrawColor());
}

}  // namespace Engine
