/*
 * Sorts pixel colours into tile kinds and answers the questions that depend on them. Classify
 * turns a colour into a kind, which CountsForExtent and IsWalkable then take, while IsLand and
 * OrderKey need the colour itself. Nothing is stored between calls.
 */
#include "game/terrain/TerrainPixel.h"

namespace Project {

namespace {
bool Exactly(const Engine::Color& c, const Engine::Color& target) {
    const float dr = c.r - target.r, dg = c.g - target.g, db = c.b - target.b, da = c.a - target.a;
    // The limit is a squared distance, so colours may lie 0.00001 apart: enough for rounding, far
    // less than one byte step of 1/255.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
}  // namespace

TerrainPixelKind TerrainPixel::Classify(const Engine::Color& c) {
    // Green must be above 0 and at most 0.9, which leaves pure red, magenta and white to the later
    // rules. Alpha plays no part.
    if (c.r > 0.9f && c.g > 0.0f && c.g <= 0.9f && c.b > 0.0f && c.b < 1.0f) {
        return TerrainPixelKind::Midpoint;
    }
    if (Exactly(c, {1, 1, 1, 1})) {
        return TerrainPixelKind::Route;
    }
    if (Exactly(c, {0, 1, 0, 1})) {
        return TerrainPixelKind::Foundation;
    }
    if (Exactly(c, {0, 0, 1, 1})) {
        return TerrainPixelKind::End;
    }
    if (Exactly(c, {1, 0, 0, 1})) {
        return TerrainPixelKind::Start;
    }
    if (Exactly(c, {1, 0, 1, 1})) {
        return TerrainPixelKind::Wall;
    }
    if (c.r > 0.9f && c.g > 0.9f) {
        return TerrainPixelKind::Decoration;
    }
    return TerrainPixelKind::Other;
}

bool TerrainPixel::IsLand(const Engine::Color& c) {
    return !Exactly(c, {0, 0, 0, 1});
}

int TerrainPixel::OrderKey(const Engine::Color& c) {
    // Single precision, added in this order: the designers' keys depend on it.
    const float r = c.r * 256.0f;
    const float g = c.g * 256.0f;
    const float b = c.b * 256.0f;
    const float sum = (r + g) + b;
    return static_cast<int>(sum);
}

bool TerrainPixel::CountsForExtent(TerrainPixelKind kind) {
    return kind != TerrainPixelKind::Decoration && kind != TerrainPixelKind::Other;
}

bool TerrainPixel::IsWalkable(TerrainPixelKind kind) {
    return kind == TerrainPixelKind::Midpoint || kind == TerrainPixelKind::Route ||
           kind == TerrainPixelKind::End || kind == TerrainPixelKind::Start;
}

}  // namespace Project
