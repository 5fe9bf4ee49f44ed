#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Texture;

// One textured, tinted quad of the interface, in window pixels with the origin at the lower left.
struct UIQuad {
    glm::vec2 corners[4];  // lower-left, lower-right, upper-right, upper-left
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{1.0f, 1.0f};
    Color color = Color::white();
    std::shared_ptr<Texture> texture;  // null means plain white
    Rect clip{0, 0, 1e9f, 1e9f};       // scissor in window pixels
};

// The interface of one frame, in drawing order (canvases by sorting order, then hierarchy order).
// The UI toolkit fills it; the renderer draws it over the 3D view, batching quads that share a texture.
struct UIDrawList {
    std::vector<UIQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace Engine
