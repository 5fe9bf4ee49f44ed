/*
 * Watches the particles of one system and stops another, or the same one when its own object has
 * no system. The test runs in each LateUpdate while particleSystem is emitting.
 */
#include "game/framework/ui/ParticleCollision.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace Orvane::Core {

void ParticleCollision::Awake() {
    emitter = GetComponent<Engine::ParticleSystem>();
    if (!emitter) {
        emitter = particleSystem;
    }
}

// After the particles have moved this frame.
void ParticleCollision::LateUpdate() {
    // The emission check comes before the particle test, which spares the overlap queries once the
    // system has stopped.
    if (particleSystem && particleSystem->isEmitting() && AnyParticleTouches()) {
        particleSystem->Stop();
    }
}

bool ParticleCollision::AnyParticleTouches() {
    if (!emitter) {
        return false;
    }
    const Engine::Transform& place = emitter->transform();
    for (const auto& particle : emitter->particles()) {
        // The query works in world space, so local particles first go through the emitter's
        // transform.
        glm::vec3 centre = emitter->worldSpace ? particle.position : place.TransformPoint(particle.position);
        // The size is a diameter: a particle of size 0.4 is tested with radius 0.2.
        Engine::Physics::OverlapSphere(centre, emitter->SizeOf(particle) * 0.5f, touched,
                                       Engine::LayerMask::Bit(Engine::Layers::ParticleCollider),
                                       Engine::QueryTriggerInteraction::Ignore);
        if (!touched.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleCollision::Bind(ParticleCollision& collision, Engine::FieldReader& fields) {
    fields.Read("particleSystem", collision.particleSystem);
}

}  // namespace Orvane::Core
