#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Stops particleSystem as soon as one of the particles of its object touches a collider on the
// particle collider layer. The particles carry no physics of their own, so each frame every live
// particle is tested as a sphere of its size against that layer.
class ParticleCollision : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> particleSystem;

    void Awake() override;
    void LateUpdate() override;

    static void Bind(ParticleCollision& collision, Engine::FieldReader& fields);

private:
    bool AnyParticleTouches();

    Engine::Ref<Engine::ParticleSystem> emitter;  // the system on its object, else particleSystem
    std::vector<Engine::Collider*> touched;
};

}  // namespace Orvane::Core
