#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// The real device over SDL2_mixer. Music takes a few reserved mixer channels (two are needed for a
// cross-fade), sounds share the rest; when every sound channel is busy the oldest sound gives way.
class MixerAudioBackend : public IAudioBackend {
public:
    static constexpr int musicChannels = 4;
    static constexpr int totalChannels = 32;

    // None when the audio device cannot open; the reason goes to `error`.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::optional<int> LoadClip(const std::filesystem::path& file) override;
    double ClipLength(int clip) const override;
    int Play(int clip, bool isMusic, bool isLooping, float volume, float fadeInSeconds) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice, float fadeOutSeconds) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    bool IsPlaying(int voice) const override;

private:
    MixerAudioBackend() = default;
    int ChannelOf(int voice) const;
    int FreeChannel(bool isMusic) const;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> clips;
    std::vector<int> voiceOnChannel = std::vector<int>(totalChannels, 0);
    int nextVoice = 1;
    double bytesPerSecond = 0;
};

}  // namespace Engine
