/*
 * Draws small pictures from signed distance functions instead of from strokes or bitmaps. The
 * static functions build a shape as a callable that gives the distance from a point to its edge,
 * and Union, Subtract, Intersect and Ring wrap such callables into new ones. Both Fill overloads
 * and Outline end in Paint, which asks the shape for its distance at each pixel centre, turns that
 * into coverage and blends the colour over the picture. Later calls cover earlier ones, so callers
 * paint from back to front.
 */
#include "tools/capture/IconCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Capture {

namespace {

// Puts one colour over another with alpha kept apart from the colour channels, hence the division
// by the joint alpha. White at alpha 0.5 over opaque black gives alpha 1 and grey 0.5.
Engine::Color Over(const Engine::Color& top, const Engine::Color& under) {
    const float a = top.a + under.a * (1.0f - top.a);
    // Two fully transparent colours would make mix divide by zero.
    if (a <= 0.0f) {
        return Engine::Color(0, 0, 0, 0);
    }
    const auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return Engine::Color(mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a);
}

Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t);
}

}  // namespace

IconCanvas::IconCanvas(int width, int height) : picture(width, height, Engine::Color(0, 0, 0, 0)) {}

void IconCanvas::Paint(const Shape& shape, const std::function<Engine::Color(float)>& colorAt) {
    // One pixel of the shorter side in canvas units, 1/128 on a 128 pixel icon.
    const float unit = 1.0f / float(std::min(picture.width, picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec2 p((float(x) + 0.5f) / float(picture.width),
                              (float(y) + 0.5f) / float(picture.height));
            const float d = shape(p);
            // The edge fades over one pixel: a centre half a pixel inside or deeper is fully
            // covered, one on the edge gets 0.5, and one half a pixel outside gets nothing.
            const float coverage = std::clamp(0.5f - d / unit, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            Engine::Color c = colorAt(p.y);
            c.a *= coverage;
            picture.SetPixel(x, y, Over(c, picture.GetPixel(x, y)));
        }
    }
}

void IconCanvas::Fill(const Shape& shape, Engine::Color color) {
    Paint(shape, [color](float) { return color; });
}

void IconCanvas::Fill(const Shape& shape, Engine::Color bottom, Engine::Color top) {
    // The gradient spans the whole canvas, not the shape. A shape between y 0.4 and 0.6 shows only
    // the middle fifth of the way from bottom to top colour.
    Paint(shape, [bottom, top](float y) { return Lerp(bottom, top, y); });
}

void IconCanvas::Outline(const Shape& shape, float width, Engine::Color color) {
    // The band is centred on the edge, so half its width lies outside the shape. A fill painted
    // afterwards hides the inner half.
    Fill(Ring(shape, width * 0.5f), color);
}

IconCanvas::Shape IconCanvas::Circle(glm::vec2 centre, float radius) {
    return [centre, radius](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

IconCanvas::Shape IconCanvas::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    // Scaled circle: close enough to a true distance for icon edges.
    return [centre, radii](glm::vec2 p) {
        const glm::vec2 q = (p - centre) / radii;
        // The distance is exact along the shorter radius and too small along the longer one. With
        // radii 0.2 and 0.1, a point 0.02 beyond the long end yields 0.01, so the edge is softer
        // there.
        return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
    };
}

IconCanvas::Shape IconCanvas::Box(glm::vec2 centre, glm::vec2 half, float corner) {
    return [centre, half, corner](glm::vec2 p) {
        // The box is shrunk by the corner radius and the last term grows it back, so rounding
        // stays within half. With half 0.3 and corner 0.06, a point 0.3 to the right of the centre
        // has q.x 0.06 and distance 0.
        const glm::vec2 q = glm::abs(p - centre) - half + corner;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
    };
}

IconCanvas::Shape IconCanvas::Segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
    return [a, b, halfWidth](glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // Clamping t to the ends gives the line round caps. The two ends must differ, or this
        // divides zero by zero.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - halfWidth;
    };
}

IconCanvas::Shape IconCanvas::Polygon(std::vector<glm::vec2> corners) {
    return [corners](glm::vec2 p) {
        float d = std::numeric_limits<float>::max();
        bool inside = false;
        // j starts at the last corner, so the closing edge is included. With no corners the loop
        // never runs and the huge distance paints nothing.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 a = corners[j], b = corners[i];
            const glm::vec2 e = b - a, w = p - a;
            const float t = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::length(w - e * t));
            // Counts the edges crossed by a ray to the right, and an odd count means inside. The
            // first test holds only when a.y and b.y differ, so the division is never by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * e.x) {
                inside = !inside;
            }
        }
        return inside ? -d : d;
    };
}

IconCanvas::Shape IconCanvas::Star(glm::vec2 centre, float outer, float inner, int points,
                                   float turnDegrees) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius. Five points make ten corners 36
        // degrees apart, and the first outer one lies at turnDegrees.
        const float angle = glm::radians(turnDegrees) + float(i) * 3.14159265f / float(points);
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return Polygon(std::move(corners));
}

IconCanvas::Shape IconCanvas::Union(Shape a, Shape b) {
    // A point on the edge of one shape but deep in the other stays negative, so an outline of the
    // union shows no seam where they overlap.
    return [a, b](glm::vec2 p) { return std::min(a(p), b(p)); };
}

IconCanvas::Shape IconCanvas::Subtract(Shape a, Shape b) {
    return [a, b](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

IconCanvas::Shape IconCanvas::Intersect(Shape a, Shape b) {
    return [a, b](glm::vec2 p) { return std::max(a(p), b(p)); };
}

IconCanvas::Shape IconCanvas::Ring(Shape shape, float halfWidth) {
    return [shape, halfWidth](glm::vec2 p) { return std::abs(shape(p)) - halfWidth; };
}

}  // namespace Capture
