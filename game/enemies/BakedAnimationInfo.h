#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Project {

// One baked clip: its textures and how long one pass takes at speed 1.
struct BakedAnimationInfo {
    std::string AnimationName;
    std::shared_ptr<Engine::Texture> NormalTexture;
    std::shared_ptr<Engine::Texture> PositionTexture;
    float AnimationLength = 0;
};

}  // namespace Project
