#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace Engine {

// Something the interface draws over its rectangle; raycast targets also take pointer events.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Set by selectables (button states); multiplies color.
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    Color DrawColor() const;
    virtual void Populate(const UIDrawContext& context) = 0;
};

Color Multiply(const Color& a, const Color& b);

}  // namespace Engine
