/*
 * Plays one random track at a time, polls it until it ends, waits a short gap and picks again. The
 * poll and the gap timer share one subscription slot, so starting either replaces the other. An
 * empty list or a track that fails to play ends the chain until PlayMusic is called again.
 */
#include "game/battle/MusicRandomizer.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reactive/Observable.h"

namespace Project {

void MusicRandomizer::PlayMusic() {
    auto& sound = Engine::SoundManager::Instance();
    sound.StopAllMusic();
    d.Dispose();
    playing.reset();
    if (musics.empty()) {
        Engine::Log::Info("No such a music");
        return;
    }
    const std::string& track =
        musics[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(musics.size())))];
    const int id = sound.PlayLocalMusic(track, false);
    const auto info = sound.GetAudio(id);
    if (!info) {
        Engine::Log::Info("No such a music");
        return;
    }
    Engine::Log::Info("length " + std::to_string(info->length));
    // Set before polling begins, because Poll dereferences it unchecked.
    playing = id;
    length = info->length;
    played = info->time;
    d = Engine::Observable::Interval(pollSeconds, true).Subscribe([this] { Poll(); });
}

void MusicRandomizer::Poll() {
    // The manager's play time leaves out pauses; a track that ended or came round again is done.
    const auto info = Engine::SoundManager::Instance().GetAudio(*playing);
    // A time lower than the last one seen means the track started over: 0.05 after 41.9, for
    // example.
    if (!info || info->time < played || info->time >= length) {
        WaitAndNext();
        return;
    }
    played = info->time;
}

void MusicRandomizer::WaitAndNext() {
    d.Dispose();
    d = Engine::Observable::Timer(gapSeconds, true).Subscribe([this] { PlayMusic(); });
}

void MusicRandomizer::Dispose() {
    if (disposed()) {
        return;
    }
    d.Dispose();
    Engine::SoundManager::Instance().StopAllMusic();
    AbstractModel::Dispose();
}

}  // namespace Project
