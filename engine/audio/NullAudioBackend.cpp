#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/WavFile.h"

namespace Engine {

std::optional<int> NullAudioBackend::LoadClip(const std::filesystem::path& file) {
    auto info = WavFile::ReadInfo(file);
    if (!info) {
        return std::nullopt;
    }
    clipLengths.push_back(info->LengthSeconds());
    return int(clipLengths.size());
}

double NullAudioBackend::ClipLength(int clip) const {
    return clip > 0 && size_t(clip) <= clipLengths.size() ? clipLengths[size_t(clip) - 1] : 0.0;
}

int NullAudioBackend::Play(int clip, bool isMusic, bool isLooping, float volume, float fadeInSeconds) {
    const int voice = nextVoice++;
    voices[voice] = Voice{clip, isMusic, isLooping, volume, fadeInSeconds, false};
    return voice;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto found = voices.find(voice); found != voices.end()) {
        found->second.volume = volume;
    }
}

void NullAudioBackend::Stop(int voice, float fadeOutSeconds) {
    if (voices.erase(voice) > 0) {
        lastFadeOutSeconds = fadeOutSeconds;
    }
}

void NullAudioBackend::Pause(int voice) {
    if (auto found = voices.find(voice); found != voices.end()) {
        found->second.paused = true;
    }
}

void NullAudioBackend::Resume(int voice) {
    if (auto found = voices.find(voice); found != voices.end()) {
        found->second.paused = false;
    }
}

bool NullAudioBackend::IsPlaying(int voice) const {
    return voices.count(voice) > 0;
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(int voice) const {
    auto found = voices.find(voice);
    return found == voices.end() ? nullptr : &found->second;
}

}  // namespace Engine
