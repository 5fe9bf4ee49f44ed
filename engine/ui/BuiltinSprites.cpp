/*
 * Draws a rounded panel pixel by pixel on the first call and returns the same sprite from then on.
 * Each pixel's distance inside the outline sets both its alpha and how much of the dark rim it
 * gets.
 */
#include "engine/ui/BuiltinSprites.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<Sprite> BuiltinSprites::RoundedPanel() {
    static const std::shared_ptr<Sprite> panel = [] {
        constexpr int size = 32;
        constexpr float radius = 6.0f, rim = 3.0f;
        Image image(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Distance inside the rounded outline, from each pixel's centre.
                const glm::vec2 edge(std::min(x, size - 1 - x) + 0.5f, std::min(y, size - 1 - y) + 0.5f);
                // Offset from the pixel to the corner arc's centre, zero on an axis at least 6
                // from the edge. Pixel (0, 0) gives (5.5, 5.5), about 7.8 long, so inside is about
                // -1.8 and alpha 0.
                const glm::vec2 corner = glm::max(glm::vec2(radius) - edge, glm::vec2(0.0f));
                const float inside =
                    glm::length(corner) > 0.0f ? radius - glm::length(corner) : std::min(edge.x, edge.y);
                const float alpha = std::clamp(inside, 0.0f, 1.0f);
                // Along a straight edge the pixels 0.5, 1.5 and 2.5 inside get share 1 and shade
                // 0.2; the next, at 3.5, gets 0 and is white.
                const float rimShare = std::clamp(rim + 0.5f - inside, 0.0f, 1.0f);
                const float shade = 1.0f - 0.8f * rimShare;
                image.SetPixel(x, y, Color(shade, shade, shade, alpha));
            }
        }
        return Sprite::Create(std::make_shared<Texture>(std::move(image), "rounded panel"),
                              {0, 0, float(size), float(size)});
    }();
    return panel;
}

}  // namespace Engine
