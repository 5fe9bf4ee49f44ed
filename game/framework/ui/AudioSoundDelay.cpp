/*
 * Counts down from delayTime after an enable and plays the source once when the count runs out;
 * enabling again restarts the count.
 */
#include "game/framework/ui/AudioSoundDelay.h"

#include "engine/core/Time.h"

namespace Orvane::Core {

void AudioSoundDelay::Awake() {
    if (audioSource) {
        audioSource->playOnAwake = false;
    }
}

void AudioSoundDelay::OnEnable() {
    remaining = delayTime;
}

void AudioSoundDelay::Update() {
    if (remaining < 0) {
        return;
    }
    remaining -= Engine::Time::deltaTime;
    if (remaining <= 0) {
        // A negative value marks the countdown as spent, so later frames return early instead of
        // playing again.
        remaining = -1;
        if (audioSource) {
            audioSource->Play();
        }
    }
}

void AudioSoundDelay::Bind(AudioSoundDelay& delay, Engine::FieldReader& fields) {
    fields.Read("audioSource", delay.audioSource);
    fields.Read("delayTime", delay.delayTime);
}

}  // namespace Orvane::Core
