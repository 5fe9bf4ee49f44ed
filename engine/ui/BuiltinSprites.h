#pragma once

#include <memory>

#include "engine/ui/Sprite.h"

namespace Engine {

// Pictures the engine makes itself, for panels that have no artwork yet.
class BuiltinSprites {
public:
    // Insets of the rounded panel, in its pixels, for a sliced image.
    static constexpr float kRoundedPanelBorder = 8.0f;

    // A 32 x 32 rounded panel: a dark rim round a white inside (the image's colour tints it),
    // transparent outside the corners. Made once and shared.
    static std::shared_ptr<Sprite> RoundedPanel();
};

}  // namespace Engine
