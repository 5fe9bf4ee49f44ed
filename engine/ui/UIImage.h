#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// The interface image (Image is the pixel buffer): a sprite (or plain colour without one) over the element's
// rectangle, optionally partly filled, or sliced nine ways for panels whose corners must not stretch.
class UIImage : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (bottom), 1 from the right (top).
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    // Sliced: the sprite's insets in its own pixels (left, bottom, right, top). Corners keep
    // border * borderScale canvas units, edges stretch along one axis and the centre along both.
    glm::vec4 border{0.0f};
    float borderScale = 1.0f;
    bool fillCenter = true;

    void Populate(const UIDrawContext& context) override;

private:
    void PopulateSliced(const UIDrawContext& context, const Rect& area) const;
};

}  // namespace Engine
