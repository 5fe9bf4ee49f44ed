#include "game/terrain/RouteAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Project {

namespace {

// In cell units (0 .. 1, the outside at 1): the gap left to the ground, the curb, and the radius
// of outer corners.
constexpr float gap = 0.1f;
constexpr float curb = 0.16f;
constexpr float roundness = 0.55f;

// Distance inside the road's border (negative outside) at (a, b) of a cell.
float Inside(int cell, float a, float b) {
    const float border = 1.0f - gap;
    switch (cell) {
        case 0:
            return 1.0f;
        case 1:
            return std::hypot(1.0f - a, 1.0f - b) - gap;
        case 2:
            return border - a;
        default: {
            const float c = border - roundness;
            if (a > c && b > c) {
                return roundness - std::hypot(a - c, b - c);
            }
            return std::min(border - a, border - b);
        }
    }
}

}  // namespace

Engine::Image RouteAtlas::Draw() {
    Engine::Image image(size, size);
    Engine::SeededRandom speckles(7);
    const float texel = 1.0f / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Back from the mirrored quarter to atlas coordinates.
            const float u = std::abs(2.0f * (x + 0.5f) * texel - 1.0f);
            const float v = std::abs(2.0f * (y + 0.5f) * texel - 1.0f);
            const int cell = (u >= 0.5f ? 2 : 0) + (v >= 0.5f ? 1 : 0);
            const float a = (u - (u >= 0.5f ? 0.5f : 0.0f)) * 2.0f;
            const float b = (v - (v >= 0.5f ? 0.5f : 0.0f)) * 2.0f;
            const float inside = Inside(cell, a, b);
            // A texel-wide ramp keeps the outline smooth under filtering.
            const float edgeWidth = 4.0f * texel;
            const float alpha = std::clamp(inside / edgeWidth + 0.5f, 0.0f, 1.0f);
            const float onCurb = std::clamp((curb - inside) / edgeWidth + 0.5f, 0.0f, 1.0f);
            float shade = 1.0f - 0.3f * onCurb;
            if (speckles.NextDouble() < 0.035) {
                shade -= 0.06f;
            }
            image.SetPixel(x, y, Engine::Color(shade, shade, shade, alpha));
        }
    }
    return image;
}

std::shared_ptr<Engine::Texture> RouteAtlas::Shared() {
    static std::weak_ptr<Engine::Texture> cached;
    if (auto texture = cached.lock()) {
        return texture;
    }
    auto texture = std::make_shared<Engine::Texture>(Draw(), "RouteAtlas");
    cached = texture;
    return texture;
}

}  // namespace Project
