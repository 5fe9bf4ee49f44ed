#pragma once

#include "engine/scene/Component.h"

namespace Project {

// Bars that sit on a screen (navigator, footer) are moved under it and stretched over it, so they
// die with it; their own canvas keeps their drawing order.
class ChildScreen {
public:
    static void AttachTo(Engine::Component& child, Engine::Component& parent);
};

}  // namespace Project
