#pragma once

#include "engine/ui/UIComponent.h"

namespace Engine {

// Clips the drawing and the pointer hits of everything under it to its own rectangle.
class RectMask : public UIComponent {
public:
    RectMask() : UIComponent(Role::Mask) {}
};

}  // namespace Engine
