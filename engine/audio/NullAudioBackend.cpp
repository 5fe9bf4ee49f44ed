/*
 * Records voices instead of sounding them. Play appends voices with rising ids and Stop erases
 * them in place, so `voices` stays sorted and the lookups can search it by halves. No voice ends
 * by itself here, however short its clip, so the caller has to keep time and call Stop.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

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
    voices.push_back(Voice{voice, clip, isMusic, isLooping, volume, fadeInSeconds, false});
    return voice;
}

namespace {

template <class Voices>
auto* FindIn(Voices& voices, int voice) {
    // Stopped voices leave gaps in the ids, so the first id not below the wanted one must still be
    // compared: with 1, 3 and 4 held, looking for 2 lands on 3 and gives null.
    const auto found = std::lower_bound(voices.begin(), voices.end(), voice,
                                        [](const auto& held, int wanted) { return held.id < wanted; });
    return found != voices.end() && found->id == voice ? &*found : nullptr;
}

}  // namespace

NullAudioBackend::NullAudioBackend() {
    voices.reserve(64);
}

NullAudioBackend::Voice* NullAudioBackend::Find(int voice) {
    return FindIn(voices, voice);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->volume = volume;
    }
}

void NullAudioBackend::Stop(int voice, float fadeOutSeconds) {
    if (Voice* found = Find(voice)) {
        // Closes the gap in order; moving the last voice into it would break the search.
        voices.erase(voices.begin() + (found - voices.data()));
        lastFadeOutSeconds = fadeOutSeconds;
    }
}

void NullAudioBackend::Pause(int voice) {
    if (Voice* found = Find(voice)) {
        found->paused = true;
    }
}

void NullAudioBackend::Resume(int voice) {
    if (Voice* found = Find(voice)) {
        found->paused = false;
    }
}

bool NullAudioBackend::IsPlaying(int voice) const {
    return FindVoice(voice) != nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(int voice) const {
    return FindIn(voices, voice);
}

}  // namespace Engine
