#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// A silent device for headless runs, CI and machines without audio: clip lengths come from the
// WAV headers, and every voice is kept until it is stopped so tests can inspect what would sound.
class NullAudioBackend : public IAudioBackend {
public:
    struct Voice {
        int id = 0;
        int clip = 0;
        bool isMusic = false;
        bool isLooping = false;
        float volume = 0;
        float fadeInSeconds = 0;
        bool paused = false;
    };

    NullAudioBackend();

    std::optional<int> LoadClip(const std::filesystem::path& file) override;
    double ClipLength(int clip) const override;
    int Play(int clip, bool isMusic, bool isLooping, float volume, float fadeInSeconds) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice, float fadeOutSeconds) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;

    // The voice, or null once stopped.
    const Voice* FindVoice(int voice) const;
    size_t VoiceCount() const { return voices.size(); }
    float LastFadeOutSeconds() const { return lastFadeOutSeconds; }

private:
    std::vector<double> clipLengths;
    Voice* Find(int voice);

    // In start order, ids rising; reserved so a busy battle's sounds allocate nothing.
    std::vector<Voice> voices;
    int nextVoice = 1;
    float lastFadeOutSeconds = 0;
};

}  // namespace Engine
