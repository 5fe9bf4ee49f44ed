#pragma once

namespace Engine {

// The built-in shapes models are composed of. Numbers are stored in templates.
enum class PrimitiveKind { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Cone = 4, Torus = 5, Plane = 6 };

}  // namespace Engine
