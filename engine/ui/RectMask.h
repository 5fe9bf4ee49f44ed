#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Clips the drawing and the pointer hits of everything under it to its own rectangle.
class RectMask : public Component {};

}  // namespace Engine
