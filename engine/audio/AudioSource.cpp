/*
 * Holds at most one sound manager id at a time: Play stops the previous sound before starting the
 * next, and disabling or destroying the object ends it, with 0 meaning nothing to stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundManager.h"

namespace Engine {

void AudioSource::Play() {
    Stop();
    currentId = SoundManager::Instance().PlayLocalSound(soundKey, loop);
}

void AudioSource::Stop() {
    if (currentId != 0) {
        SoundManager::Instance().StopAudio(currentId);
        currentId = 0;
    }
}

bool AudioSource::isPlaying() const {
    return currentId != 0 && SoundManager::Instance().GetAudio(currentId).has_value();
}

void AudioSource::Start() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine
