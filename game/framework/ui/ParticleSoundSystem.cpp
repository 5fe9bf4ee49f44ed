#include "game/framework/ui/ParticleSoundSystem.h"

#include <limits>

#include "engine/core/Time.h"

namespace Orvane::Core {

void ParticleSoundSystem::Awake() {
    if (bornSound) {
        bornSound->playOnAwake = false;
        bornSound->loop = false;
    }
    if (customInterval) {
        emitRate = customIntervalValue;
    } else {
        // A system that emits nothing sounds once, at its first frame.
        emitRate =
            particleEmissionRate > 0 ? 1.0f / particleEmissionRate : std::numeric_limits<float>::infinity();
    }
    timeCount = emitRate;
}

void ParticleSoundSystem::Start() {
    PlayBornSound();
}

void ParticleSoundSystem::Update() {
    timeCount -= Engine::Time::deltaTime;
    if (timeCount <= 0) {
        timeCount = emitRate;
        PlayBornSound();
    }
}

void ParticleSoundSystem::PlayBornSound() {
    if (bornSound) {
        bornSound->Play();
    }
}

}  // namespace Orvane::Core
