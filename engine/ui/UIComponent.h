#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Base of the components the interface walk looks for on every element. Each says what it is, so
// the walk learns all an element carries with one cast per component instead of one per kind.
class UIComponent : public Component {
public:
    enum class Role { Graphic, Canvas, Mask, Anchor, Fitter, LayoutGroup };

    explicit UIComponent(Role role) : uiRole(role) {}
    Role role() const { return uiRole; }

private:
    Role uiRole;
};

}  // namespace Engine
