/*
 * Builds the quads of an image from its sprite, or one plain quad without a sprite. A sliced image
 * becomes up to nine cells; otherwise the rectangle is first fitted to the sprite's proportions if
 * asked, then cut down to the filled part.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace Engine {

void UIImage::PopulateSliced(const UIDrawContext& context, const Rect& area) const {
    const glm::vec2 texels(sprite->texture->width(), sprite->texture->height());
    glm::vec2 low(border.x, border.y);
    glm::vec2 high(border.z, border.w);
    const glm::vec2 uvLow = sprite->uvMin(), uvHigh = sprite->uvMax();
    // Texture coordinates of the four grid lines, computed before the borders are scaled because
    // the insets count sprite pixels: an inset of 16 in a texture 64 wide moves the line by 0.25.
    const glm::vec2 uv[4] = {uvLow, uvLow + low / texels, uvHigh - high / texels, uvHigh};
    low *= borderScale;
    high *= borderScale;
    // A rectangle smaller than its two borders shrinks them in proportion, so corners never overlap.
    const glm::vec2 size = area.size();
    // Borders of 30 and 10 on a width of 20 become 15 and 5, which leaves the middle column no
    // width, and AddQuad drops its cells.
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        if (both > size[axis] && both > 0) {
            low[axis] *= size[axis] / both;
            high[axis] *= size[axis] / both;
        }
    }
    const glm::vec2 at[4] = {area.min(), area.min() + low, area.max() - high, area.max()};
    const Color drawColor = DrawColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) {
                continue;
            }
            const Rect cell{at[column].x, at[row].y, at[column + 1].x - at[column].x,
                            at[row + 1].y - at[row].y};
            context.AddQuad(cell, {uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}, drawColor,
                            sprite->texture);
        }
    }
}

void UIImage::Populate(const UIDrawContext& context) {
    Rect area = rectTransform()->rect();
    // Sliced without a sprite falls through to the single plain quad below.
    if (type == Type::Sliced && sprite) {
        PopulateSliced(context, area);
        return;
    }
    glm::vec2 uvMin(0.0f);
    glm::vec2 uvMax(1.0f);
    std::shared_ptr<Texture> texture;
    if (sprite) {
        texture = sprite->texture;
        uvMin = sprite->uvMin();
        uvMax = sprite->uvMax();
        if (preserveAspect && sprite->rect.width > 0 && sprite->rect.height > 0) {
            float aspect = sprite->rect.width / sprite->rect.height;
            glm::vec2 size = area.size();
            // The tighter side decides: a 2:1 sprite in a 100 by 100 area becomes 100 by 50, moved
            // up by 25 to stay centred.
            glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                        : glm::vec2(size.x, size.x / aspect);
            area = {area.x + (size.x - fitted.x) * 0.5f, area.y + (size.y - fitted.y) * 0.5f, fitted.x,
                    fitted.y};
        }
    }
    if (type == Type::Filled) {
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        float* start = axis == 0 ? &area.x : &area.y;
        float* length = axis == 0 ? &area.width : &area.height;
        // Rectangle and texture lose the same share, so the picture is uncovered rather than
        // squeezed. At a fill of 0.25 a width of 200 loses 150: origin 0 keeps the start, any
        // other value moves it by 150.
        float cut = *length * (1.0f - amount);
        float uvCut = (uvMax[axis] - uvMin[axis]) * (1.0f - amount);
        if (fillOrigin == 0) {
            uvMax[axis] -= uvCut;
        } else {
            *start += cut;
            uvMin[axis] += uvCut;
        }
        *length -= cut;
    }
    context.AddQuad(area, uvMin, uvMax, DrawColor(), texture);
}

}  // namespace Engine
