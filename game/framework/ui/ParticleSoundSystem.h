#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Plays a sound in step with a particle system's emission: once at its first frame, then every
// emission interval.
class ParticleSoundSystem : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> particle;  // the one on its object when not set
    Engine::Ref<Engine::AudioSource> bornSound;
    bool customInterval = false;
    float customIntervalValue = 0;
    float emitRate = 0;  // seconds between two sounds
    float timeCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Bind(ParticleSoundSystem& system, Engine::FieldReader& fields);

private:
    void PlayBornSound();
};

}  // namespace Orvane::Core
