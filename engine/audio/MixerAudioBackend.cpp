/*
 * Maps clip and voice handles onto SDL_mixer chunks and channels. Open must set up the device and
 * its two channel groups before a backend exists. A clip handle is a one-based place in `clips`; a
 * voice handle is a rising number that Play records against the channel it took. The other voice
 * calls look the channel up by that number, so a handle whose channel has since gone to a newer
 * voice matches nothing and is ignored.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr int soundGroup = 1;
constexpr int musicGroup = 2;

int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int Milliseconds(float seconds) {
    return int(std::lround(seconds * 1000));
}
}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // No backend object exists yet whose destructor would undo the subsystem start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open with another format than the one asked for, and Mix_LoadWAV converts
    // chunks to the actual one, so lengths must be worked out from it. At 44100 Hz, 2 channels and
    // 16 bits that is 176400 bytes a second, and a chunk of 352800 bytes lasts 2 seconds.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(totalChannels);
    Mix_ReserveChannels(musicChannels);
    Mix_GroupChannels(0, musicChannels - 1, musicGroup);
    Mix_GroupChannels(musicChannels, totalChannels - 1, soundGroup);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    // Clears the chunks by hand because members are destroyed after this body, when the mixer
    // would already be closed.
    clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> MixerAudioBackend::LoadClip(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        return std::nullopt;
    }
    clips.emplace_back(chunk);
    return int(clips.size());
}

double MixerAudioBackend::ClipLength(int clip) const {
    if (clip <= 0 || size_t(clip) > clips.size() || bytesPerSecond <= 0) {
        return 0.0;
    }
    return clips[size_t(clip) - 1]->alen / bytesPerSecond;
}

int MixerAudioBackend::FreeChannel(bool isMusic) const {
    const int group = isMusic ? musicGroup : soundGroup;
    const int channel = Mix_GroupAvailable(group);
    return channel >= 0 ? channel : Mix_GroupOldest(group);
}

int MixerAudioBackend::Play(int clip, bool isMusic, bool isLooping, float volume, float fadeInSeconds) {
    if (clip <= 0 || size_t(clip) > clips.size()) {
        return 0;
    }
    const int channel = FreeChannel(isMusic);
    if (channel < 0) {
        return 0;
    }
    Mix_HaltChannel(channel);
    // Set before the start because Mix_FadeInChannel rises to the volume the channel has at that
    // moment.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_Chunk* chunk = clips[size_t(clip) - 1].get();
    const int loops = isLooping ? -1 : 0;
    const int started = fadeInSeconds > 0
                            ? Mix_FadeInChannel(channel, chunk, loops, Milliseconds(fadeInSeconds))
                            : Mix_PlayChannel(channel, chunk, loops);
    if (started < 0) {
        return 0;
    }
    const int voice = nextVoice++;
    voiceOnChannel[size_t(channel)] = voice;
    return voice;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    auto found = std::find(voiceOnChannel.begin(), voiceOnChannel.end(), voice);
    // Channels not yet used hold 0, so voice 0 would match one of them without the `voice > 0`
    // test.
    return voice > 0 && found != voiceOnChannel.end() ? int(found - voiceOnChannel.begin()) : -1;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void MixerAudioBackend::Stop(int voice, float fadeOutSeconds) {
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    if (fadeOutSeconds > 0) {
        Mix_FadeOutChannel(channel, Milliseconds(fadeOutSeconds));
    } else {
        Mix_HaltChannel(channel);
    }
}

void MixerAudioBackend::Pause(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

void MixerAudioBackend::Resume(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // A finished voice keeps its record until the channel is reused, so the mixer is asked too.
    // Mix_Playing also counts paused channels, so a paused voice still counts as playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace Engine
