#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioFile.h"
#include "engine/audio/AudioInfo.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/SoundLocalAssets.h"

namespace Engine {

// Plays music and sounds by key from the sound table. Music plays one track at a time: a new track
// replaces the current one, cross-fading when asked. Ids are positive and never reused; 0 means
// nothing plays. Unknown keys and unreadable clips are reported once each and play nothing.
class SoundManager {
public:
    static constexpr float musicFadeSeconds = 1.0f;

    explicit SoundManager(std::unique_ptr<IAudioBackend> backend);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The shared manager; on first use it opens the audio device, or the silent backend when the
    // application runs headless or the device cannot open.
    static SoundManager& Instance();
    // Closes the device of the shared manager; call before SDL shuts down.
    static void Shutdown();
    // The SDL2_mixer device, or the silent backend (with a warning) when it cannot open.
    static std::unique_ptr<IAudioBackend> OpenDevice();

    // Stops everything and forgets loaded clips; volumes and the table stay.
    void UseBackend(std::unique_ptr<IAudioBackend> backend);
    IAudioBackend& Backend() const { return *backend; }
    // Replaces the table; without one, "Sounds/SoundLocalAssets" is loaded on first play.
    void SetLocalAssets(std::shared_ptr<const SoundLocalAssets> table);

    // `isLooping` overrides the table's loop flag when given.
    int PlayLocalSound(std::string_view key, std::optional<bool> isLooping = std::nullopt);
    int PlayLocalMusic(std::string_view key, bool isFade);

    // None once the audio has ended or been stopped.
    std::optional<AudioInfo> GetAudio(int id);
    void StopAudio(int id);
    void StopAll();
    void StopAllMusic();
    void PauseAll();
    void ResumeAll();

    // Volumes are clamped to 0..1 and apply at once to what is playing.
    void SetGlobalMusicVolume(float volume);
    void SetGlobalSoundVolume(float volume);
    void SetGlobalInterfaceVolume(float volume);
    float GlobalMusicVolume() const { return musicVolume; }
    float GlobalSoundVolume() const { return soundVolume; }
    float GlobalInterfaceVolume() const { return interfaceVolume; }

private:
    // Points into `table`, which it keeps alive: a sound started allocates nothing.
    struct Playing {
        int id = 0;
        std::shared_ptr<const SoundLocalAssets> table;
        const AudioFile* file = nullptr;
        int voice = 0;
        double length = 0;
        bool isLooping = false;
        double startedAt = 0;
        double pausedFor = 0;  // total paused seconds before the current pause
        std::optional<double> pausedSince;
    };

    const SoundLocalAssets& Table();
    int Play(const AudioFile& file, bool isLooping, float fadeInSeconds);
    std::optional<int> Clip(const AudioFile& file);
    void ReportOnce(const std::string& message);
    float ChannelVolume(AudioChannel channel) const;
    void ApplyVolumes();
    double Elapsed(const Playing& audio, double now) const;
    std::vector<Playing>::iterator Find(int id);
    // Advances the manager's clock and forgets audios that have ended.
    double Refresh();
    void StopWhere(bool musicOnly, float fadeOutSeconds);

    std::unique_ptr<IAudioBackend> backend;
    std::shared_ptr<const SoundLocalAssets> table;
    std::map<std::string, std::optional<int>, std::less<>> clips;
    // Room for a loud battle's sounds at once before the list grows.
    static constexpr size_t voicesAtOnce = 64;
    std::vector<Playing> playing;  // in start order, ids rising
    std::set<std::string, std::less<>> reported;
    int nextId = 1;
    float musicVolume = 1;
    float soundVolume = 1;
    float interfaceVolume = 1;
    double clock = 0;
    double lastRealtime = 0;
};

}  // namespace Engine
