/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle to texture
 * coordinates.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, glm::vec2 pivot) {
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& resourcePath) {
    auto texture = Texture::Load(resourcePath);
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(texture, whole);
}

glm::vec2 Sprite::uvMin() const {
    // Needs a texture, as its size is the divisor: x 64 in a texture 256 pixels wide gives 0.25.
    return rect.min() / glm::vec2(texture->width(), texture->height());
}

glm::vec2 Sprite::uvMax() const {
    return rect.max() / glm::vec2(texture->width(), texture->height());
}

}  // namespace Engine
