#pragma once

#include "engine/core/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/UIDrawContext.h"

namespace Engine {

// Something the interface draws over its rectangle; raycast targets also take pointer events.
class Graphic : public UIComponent {
public:
    Graphic() : UIComponent(Role::Graphic) {}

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
