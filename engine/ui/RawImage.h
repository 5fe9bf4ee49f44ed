#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A whole texture (a thumbnail, a render target) over the element's rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in UV units.
    Rect uvRect{0, 0, 1, 1};

    void Populate(const UIDrawContext& context) override;
};

}  // namespace Engine
