#pragma once

namespace Engine {

// Registers the rendering components with the template system under their class names:
// MeshFilter, MeshRenderer, LineRenderer, ParticleSystem, Camera, Light, Volume. Safe to call again.
class RenderComponents {
public:
    static void Register();
};

}  // namespace Engine
