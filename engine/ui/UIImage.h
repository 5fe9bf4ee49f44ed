#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// The interface image (Image is the pixel buffer): a sprite (or plain colour without one) over the element's
// rectangle, optionally partly filled.
class UIImage : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (bottom), 1 from the right (top).
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    void Populate(const UIDrawContext& context) override;
};

}  // namespace Engine
