/*
 * Repeats a sound on a countdown taken from the emission rate or a custom interval. Awake works
 * out the interval once, so later changes to rateOverTime have no effect; Start plays the first
 * sound and Update the following ones.
 */
#include "game/framework/ui/ParticleSoundSystem.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Orvane::Core {

void ParticleSoundSystem::Awake() {
    if (bornSound) {
        // The timing belongs to this component, so the source must neither start by itself nor
        // loop.
        bornSound->playOnAwake = false;
        bornSound->loop = false;
    }
    if (!particle) {
        particle = GetComponent<Engine::ParticleSystem>();
    }
    float rate = particle ? particle->rateOverTime : 0;
    if (customInterval) {
        emitRate = customIntervalValue;
    } else {
        // A system that emits nothing sounds once, at its first frame.
        emitRate = rate > 0 ? 1.0f / rate : std::numeric_limits<float>::infinity();
    }
    timeCount = emitRate;
}

void ParticleSoundSystem::Start() {
    PlayBornSound();
}

void ParticleSoundSystem::Update() {
    timeCount -= Engine::Time::deltaTime;
    if (timeCount <= 0) {
        // The count restarts in full, so a long frame yields one sound rather than several.
        timeCount = emitRate;
        PlayBornSound();
    }
}

void ParticleSoundSystem::PlayBornSound() {
    if (bornSound) {
        bornSound->Play();
    }
}

void ParticleSoundSystem::Bind(ParticleSoundSystem& system, Engine::FieldReader& fields) {
    fields.Read("particle", system.particle);
    fields.Read("bornSound", system.bornSound);
    fields.Read("customInterval", system.customInterval);
    fields.Read("customIntervalValue", system.customIntervalValue);
}

}  // namespace Orvane::Core
