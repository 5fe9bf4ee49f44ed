/*
 * Turns rectangles into coloured, textured quads and appends them to the draw list the context
 * points at. One path takes a rectangle in the element's own space and carries its corners through
 * the matrix; the other takes window pixels as they are. Both attach the context's clip to the
 * quad without trimming the corners to it.
 */
#include "engine/ui/UIDrawContext.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float UIDrawContext::PixelScale() const {
    // The first two columns are where the unit axes land, so their lengths are the axis scales
    // even under rotation: scales of 2 and 3 give 3.
    return std::max(glm::length(glm::vec2(toWindow[0])), glm::length(glm::vec2(toWindow[1])));
}

bool UIDrawContext::IsAxisAligned() const {
    return std::abs(toWindow[0][1]) < 1e-6f && std::abs(toWindow[1][0]) < 1e-6f && toWindow[0][0] > 0 &&
           toWindow[1][1] > 0;
}

void UIDrawContext::AddQuad(const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color,
                            std::shared_ptr<Texture> texture) const {
    if (local.width <= 0 || local.height <= 0 || color.a <= 0) {
        return;
    }
    UIQuad quad;
    // Both methods must keep this corner order: minimum, along x, maximum, along y.
    const glm::vec2 corners[4] = {
        local.min(), {local.x + local.width, local.y}, local.max(), {local.x, local.y + local.height}};
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = glm::vec2(toWindow * glm::vec3(corners[i], 1.0f));
    }
    quad.uvMin = uvMin;
    quad.uvMax = uvMax;
    quad.color = color;
    quad.texture = std::move(texture);
    quad.clip = clip;
    list->quads.push_back(std::move(quad));
}

void UIDrawContext::AddWindowQuad(const Rect& window, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color,
                                  std::shared_ptr<Texture> texture) const {
    if (window.width <= 0 || window.height <= 0 || color.a <= 0) {
        return;
    }
    UIQuad quad;
    quad.corners[0] = window.min();
    quad.corners[1] = {window.x + window.width, window.y};
    quad.corners[2] = window.max();
    quad.corners[3] = {window.x, window.y + window.height};
    quad.uvMin = uvMin;
    quad.uvMax = uvMax;
    quad.color = color;
    quad.texture = std::move(texture);
    quad.clip = clip;
    list->quads.push_back(std::move(quad));
}

}  // namespace Engine
