#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Orvane::Core {

// Plays its audio source a moment after the object is enabled, each time it is enabled.
class AudioSoundDelay : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    float delayTime = 0.5f;  // seconds of game time

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Bind(AudioSoundDelay& delay, Engine::FieldReader& fields);

private:
    float remaining = -1;  // negative: nothing pending
};

}  // namespace Orvane::Core
