#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Project {

// The route surface's texture, drawn in code: a white road with a soft grey curb, tinted by the
// route colour. The 2 x 2 cells (open, inner corner, edge, outer corner) fill the upper right
// quarter; the other quarters hold mirrored copies with their own speckles, which the random
// mirroring of the surface picks from.
class RouteAtlas {
public:
    static constexpr int size = 256;
    static std::shared_ptr<Engine::Texture> Shared();
    static Engine::Image Draw();
};

}  // namespace Project
