#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// The device under the sound manager. The manager keeps ids, volumes, fades and timing itself, so
// every backend behaves alike; a backend only loads clips and starts, changes and stops voices.
// Handles are positive; 0 never names a clip or voice.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // None when the file cannot be read as a clip.
    virtual std::optional<int> LoadClip(const std::filesystem::path& file) = 0;
    virtual double ClipLength(int clip) const = 0;

    // Starts a voice at `volume` (0 to 1), fading in from silence when `fadeInSeconds` > 0.
    virtual int Play(int clip, bool isMusic, bool isLooping, float volume, float fadeInSeconds) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice, float fadeOutSeconds) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // False once the device has finished or dropped the voice.
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace Engine
