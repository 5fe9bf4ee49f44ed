/*
 * Wraps a whole texture in a sprite, with a rectangle from (0, 0) to its width and height in
 * pixels.
 */
#include "game/framework/ui/Texture2DExtensions.h"

namespace Orvane::Core {

std::shared_ptr<Engine::Sprite> Texture2DExtensions::ConvertToSprite(
    const std::shared_ptr<Engine::Texture>& texture, glm::vec2 pivot) {
    if (!texture) {
        return nullptr;
    }
    Engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Engine::Sprite::Create(texture, whole, pivot);
}

}  // namespace Orvane::Core
