/*
 * Plays sounds and music by key and keeps the record of what is playing, while a backend handles
 * the voices. A play finds its entry in the table, gets the clip through a cache, starts a voice
 * and adds a Playing under a new id. Refresh moves the manager's clock on and drops whatever has
 * ended, so calls that need the time or the state of an audio go through it first. `playing` must
 * stay in rising id order, since Find searches it by halves.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {
// NaN counts as silence.
float ClampVolume(float volume) {
    return volume >= 0 ? std::min(volume, 1.0f) : 0.0f;
}

// Holds the shared manager in a pointer so that Shutdown can destroy it; the next Instance call
// then builds a new one.
std::unique_ptr<SoundManager>& Shared() {
    static std::unique_ptr<SoundManager> shared;
    return shared;
}
}  // namespace

SoundManager::SoundManager(std::unique_ptr<IAudioBackend> device) : backend(std::move(device)) {
    // Starts from the present reading, so the first Refresh does not count time from before the
    // manager existed.
    lastRealtime = Time::realtimeSinceStartup;
    playing.reserve(voicesAtOnce);
}

SoundManager::~SoundManager() {
    StopAll();
}

SoundManager& SoundManager::Instance() {
    auto& shared = Shared();
    if (!shared) {
        const Application* app = Application::Instance();
        shared = std::make_unique<SoundManager>(
            app && app->isHeadless() ? std::make_unique<NullAudioBackend>() : OpenDevice());
    }
    return *shared;
}

void SoundManager::Shutdown() {
    Shared().reset();
}

std::unique_ptr<IAudioBackend> SoundManager::OpenDevice() {
    std::string error;
    if (auto device = MixerAudioBackend::Open(error)) {
        return device;
    }
    Log::Warning("Audio device could not open, playing silently: " + error);
    return std::make_unique<NullAudioBackend>();
}

void SoundManager::UseBackend(std::unique_ptr<IAudioBackend> device) {
    // The voices and cached clip handles belong to the old device, so both must go before it is
    // replaced.
    StopAll();
    clips.clear();
    backend = std::move(device);
}

void SoundManager::SetLocalAssets(std::shared_ptr<const SoundLocalAssets> assets) {
    table = std::move(assets);
}

const SoundLocalAssets& SoundManager::Table() {
    if (!table) {
        try {
            table = SoundLocalAssets::Load();
            if (!table) {
                Log::Error("Sound table not found: " + std::string(SoundLocalAssets::defaultPath));
            }
        } catch (const Error& fault) {
            Log::Error(fault.what());
        }
        // After a failed load an empty table is kept, so the load is not tried and logged again at
        // every play; each key is then reported as not found.
        if (!table) {
            table = std::make_shared<const SoundLocalAssets>();
        }
    }
    return *table;
}

void SoundManager::ReportOnce(const std::string& message) {
    if (reported.insert(message).second) {
        Log::Warning(message);
    }
}

std::optional<int> SoundManager::Clip(const AudioFile& file) {
    if (auto found = clips.find(file.audioClip); found != clips.end()) {
        return found->second;
    }
    std::optional<int> clip;
    if (auto path = Resources::FileOf(file.audioClip, ".wav")) {
        clip = backend->LoadClip(*path);
    }
    if (!clip) {
        ReportOnce("Sound clip could not be loaded: " + file.audioClip + " (key \"" + file.audioName + "\")");
    }
    // Failures are cached as well, so a clip that will not load is not read from disk again until
    // UseBackend clears the cache.
    clips.emplace(file.audioClip, clip);
    return clip;
}

float SoundManager::ChannelVolume(AudioChannel channel) const {
    switch (channel) {
        case AudioChannel::Music:
            return musicVolume;
        case AudioChannel::Interface:
            // With sounds at 0.5 and interface at 0.4, a click plays at 0.2 of its table volume.
            return soundVolume * interfaceVolume;
        case AudioChannel::Sound:
            break;
    }
    return soundVolume;
}

double SoundManager::Refresh() {
    // The frame clock restarts with every application; the manager's own clock only moves forward.
    const double realtime = Time::realtimeSinceStartup;
    // A reading lower than the last adds nothing but still becomes the new starting point: going
    // from 50 to 0.1 leaves the clock alone, and 0.3 after that adds 0.2.
    if (realtime > lastRealtime) {
        clock += realtime - lastRealtime;
    }
    lastRealtime = realtime;
    for (auto it = playing.begin(); it != playing.end();) {
        const Playing& audio = *it;
        // Time decides the end of audio that does not loop, because a backend may keep a voice
        // until told to stop; the Stop below releases it.
        const bool ended = !audio.isLooping && Elapsed(audio, clock) >= audio.length;
        if (ended || !backend->IsPlaying(audio.voice)) {
            backend->Stop(audio.voice, 0);
            it = playing.erase(it);
        } else {
            ++it;
        }
    }
    return clock;
}

std::vector<SoundManager::Playing>::iterator SoundManager::Find(int id) {
    const auto found = std::lower_bound(playing.begin(), playing.end(), id,
                                        [](const Playing& audio, int wanted) { return audio.id < wanted; });
    return found != playing.end() && found->id == id ? found : playing.end();
}

// Paused time is taken out, both finished pauses and the one under way. Started at 10, paused for
// 3 earlier and again since 18, at 20 it has played 20 - 10 - 3 - 2 = 5 seconds, and it stays at 5
// until resumed.
double SoundManager::Elapsed(const Playing& audio, double now) const {
    const double pausedNow = audio.pausedSince ? now - *audio.pausedSince : 0.0;
    return now - audio.startedAt - audio.pausedFor - pausedNow;
}

int SoundManager::Play(const AudioFile& file, bool isLooping, float fadeInSeconds) {
    const auto clip = Clip(file);
    if (!clip) {
        return 0;
    }
    const double now = Refresh();
    const bool isMusic = file.channel == AudioChannel::Music;
    const float volume = file.volume * ChannelVolume(file.channel);
    const int voice = backend->Play(*clip, isMusic, isLooping, volume, fadeInSeconds);
    if (voice == 0) {
        ReportOnce("Sound could not start: " + file.audioName);
        return 0;
    }
    const int id = nextId++;
    // `file` points into the table's lists, so the record carries the table with it, as
    // SetLocalAssets may put another in place while the audio plays.
    playing.push_back(
        Playing{id, table, &file, voice, backend->ClipLength(*clip), isLooping, now, 0, std::nullopt});
    return id;
}

int SoundManager::PlayLocalSound(std::string_view key, std::optional<bool> isLooping) {
    const AudioFile* file = Table().FindSound(key);
    if (!file) {
        ReportOnce("Sound key not found: " + std::string(key));
        return 0;
    }
    return Play(*file, isLooping.value_or(file->isLooping), 0);
}

int SoundManager::PlayLocalMusic(std::string_view key, bool isFade) {
    const AudioFile* file = Table().FindMusic(key);
    if (!file) {
        ReportOnce("Music key not found: " + std::string(key));
        return 0;
    }
    const float fade = isFade ? musicFadeSeconds : 0.0f;
    // Stops the old music only once the key is found, so an unknown key leaves it playing. With a
    // fade, the old voice sinks over the same seconds as the new one rises.
    StopWhere(true, fade);
    return Play(*file, file->isLooping, fade);
}

std::optional<AudioInfo> SoundManager::GetAudio(int id) {
    const double now = Refresh();
    const auto found = Find(id);
    if (found == playing.end()) {
        return std::nullopt;
    }
    const Playing& audio = *found;
    double time = Elapsed(audio, now);
    // Seven seconds into a looping clip of three gives 1. A length of 0 is left out because fmod
    // by zero gives NaN.
    if (audio.isLooping && audio.length > 0) {
        time = std::fmod(time, audio.length);
    }
    return AudioInfo{id,   audio.file->audioName, audio.file->channel, audio.length,
                     time, audio.file->volume,    audio.isLooping,     audio.pausedSince.has_value()};
}

void SoundManager::StopAudio(int id) {
    if (const auto found = Find(id); found != playing.end()) {
        backend->Stop(found->voice, 0);
        playing.erase(found);
    }
}

void SoundManager::StopWhere(bool musicOnly, float fadeOutSeconds) {
    for (auto it = playing.begin(); it != playing.end();) {
        if (musicOnly && it->file->channel != AudioChannel::Music) {
            ++it;
            continue;
        }
        backend->Stop(it->voice, fadeOutSeconds);
        // The record goes at once even if the voice is still fading out, so later pauses and
        // volume changes no longer reach it.
        it = playing.erase(it);
    }
}

void SoundManager::StopAll() {
    StopWhere(false, 0);
}

void SoundManager::StopAllMusic() {
    StopWhere(true, 0);
}

void SoundManager::PauseAll() {
    const double now = Refresh();
    for (Playing& audio : playing) {
        // Audio already paused keeps its first pause time; overwriting it would count the wait so
        // far as played.
        if (!audio.pausedSince) {
            audio.pausedSince = now;
            backend->Pause(audio.voice);
        }
    }
}

void SoundManager::ResumeAll() {
    const double now = Refresh();
    for (Playing& audio : playing) {
        if (audio.pausedSince) {
            // The finished pause must be added before `pausedSince` is cleared, or Elapsed would
            // jump ahead by its length.
            audio.pausedFor += now - *audio.pausedSince;
            audio.pausedSince.reset();
            backend->Resume(audio.voice);
        }
    }
}

void SoundManager::ApplyVolumes() {
    for (const Playing& audio : playing) {
        // Worked out afresh from the table's volume each time, so a global volume set to 0 and
        // back restores the former level.
        backend->SetVolume(audio.voice, audio.file->volume * ChannelVolume(audio.file->channel));
    }
}

void SoundManager::SetGlobalMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
    ApplyVolumes();
}

// Changes interface audio as well, since ChannelVolume multiplies the two.
void SoundManager::SetGlobalSoundVolume(float volume) {
    soundVolume = ClampVolume(volume);
    ApplyVolumes();
}

void SoundManager::SetGlobalInterfaceVolume(float volume) {
    interfaceVolume = ClampVolume(volume);
    ApplyVolumes();
}

}  // namespace Engine
