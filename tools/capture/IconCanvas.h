#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/Image.h"

namespace Capture {

// Paints anti-aliased shapes into a transparent picture. Coordinates run from (0, 0) at the lower
// left to (1, 1) at the upper right whatever the pixel size, so one drawing serves every size.
class IconCanvas {
public:
    // Signed distance in canvas units: negative inside.
    using Shape = std::function<float(glm::vec2)>;

    IconCanvas(int width, int height);

    // Paints `shape` over what is there, in a flat colour or a vertical gradient (bottom, top).
    void Fill(const Shape& shape, Engine::Color color);
    void Fill(const Shape& shape, Engine::Color bottom, Engine::Color top);
    // A band `width` wide round the shape's edge.
    void Outline(const Shape& shape, float width, Engine::Color color);

    const Engine::Image& image() const { return picture; }

    // Shapes.
    static Shape Circle(glm::vec2 centre, float radius);
    static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
    static Shape Box(glm::vec2 centre, glm::vec2 half, float corner = 0.0f);
    static Shape Segment(glm::vec2 a, glm::vec2 b, float halfWidth);
    // Closed polygon, corners in either winding.
    static Shape Polygon(std::vector<glm::vec2> corners);
    static Shape Star(glm::vec2 centre, float outer, float inner, int points, float turnDegrees = 90.0f);
    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape a, Shape b);
    static Shape Intersect(Shape a, Shape b);
    static Shape Ring(Shape shape, float halfWidth);

private:
    void Paint(const Shape& shape, const std::function<Engine::Color(float)>& colorAt);

    Engine::Image picture;
};

}  // namespace Capture
