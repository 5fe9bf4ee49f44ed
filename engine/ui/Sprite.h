#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

// A picture: a rectangle of a texture (in texture pixels, lower-left origin) with a pivot.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    glm::vec2 pivot{0.0f, 0.0f};

    // Null for no texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          glm::vec2 pivot = glm::vec2(0.0f));
    // The whole texture loaded by resource path ("Images/...").
    static std::shared_ptr<Sprite> Load(const std::string& resourcePath);

    glm::vec2 uvMin() const;
    glm::vec2 uvMax() const;
};

}  // namespace Engine
