#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace Orvane::Core {

class Texture2DExtensions {
public:
    // A picture over the whole texture with the given pivot; null for no texture.
    static std::shared_ptr<Engine::Sprite> ConvertToSprite(const std::shared_ptr<Engine::Texture>& texture,
                                                           glm::vec2 pivot = glm::vec2(0.0f));
};

}  // namespace Orvane::Core
